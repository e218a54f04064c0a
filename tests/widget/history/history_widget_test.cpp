// The history in the main window: finished loads of the views reach the
// history folder's page, and the address bar offers visited pages after the
// typed addresses.

#include "brivane/controls/addressbar.h"
#include "brivane/controls/urlcompleter.h"
#include "brivane/history/historykeeper.h"
#include "brivane/history/historystore.h"
#include "common/appsettings/userfolders.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/qtprinters.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Tests start the fixture's main window and check history from three sides. A finished load must
// appear in the index.html written to the history folder. A damaged history.sqlite must be set
// aside with a message before a fresh one is used. The address bar's completer must list typed
// addresses before visited ones. historyFile places the database beside the settings store named
// by dirs.store(), where the tests write and read it directly.
class HistoryInWindow : public MainWindowFixture
{
protected:
    QString historyFile() const
    {
        return QFileInfo(dirs.store()).absolutePath() + QStringLiteral("/history.sqlite");
    }
};

TEST_F(HistoryInWindow, FinishedLoadsReachTheHistoryPage)
{
    start();
    load(1, QStringLiteral("http://one.example/page"), QStringLiteral("One & only"));
    QEventLoop loop;
    QObject::connect(&window->history(), &HistoryKeeper::indexWritten, &loop, &QEventLoop::quit);
    // The five-second timer bounds the wait, so a missing indexWritten signal fails the test
    // instead of hanging it.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec(); // the batch goes after a second, without being asked

    QFile index(UserFolders::historyFolder() + QStringLiteral("/index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly)) << index.fileName().toStdString();
    // The "&" in the title must appear escaped as &amp; in the page.
    EXPECT_TRUE(index.readAll().contains("<a href=\"http://one.example/page\">One &amp; only</a>"));
    EXPECT_TRUE(index.fileName().startsWith(QFileInfo(dirs.store()).absolutePath()));
}

TEST_F(HistoryInWindow, ADamagedHistoryIsKeptAsideWithAMessageAndANewOneStarts)
{
    // 16 bytes repeated 512 times gives 8192 bytes that are not a database.
    const QByteArray damaged = QByteArray("no history here ").repeated(512);
    QFile file(historyFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    QString shown;
    QTimer answer;
    // The message appears while start() runs, so a 20 ms timer polls for the modal box, records
    // its text and accepts it.
    QObject::connect(&answer, &QTimer::timeout, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    answer.start(20);
    start();
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 5000));

    const QFileInfoList kept = QFileInfo(historyFile())
                                   .absoluteDir()
                                   .entryInfoList({QStringLiteral("history.sqlite.damaged-*")});
    // Exactly one set-aside file is expected, its path must appear in the message, and its bytes
    // must be unchanged.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(shown.contains(kept.first().filePath())) << shown.toStdString();
    QFile keptFile(kept.first().filePath());
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), damaged);

    // The history goes on in a fresh file.
    load(1, QStringLiteral("http://after.example/"), QStringLiteral("After"));
    QEventLoop loop;
    QObject::connect(&window->history(), &HistoryKeeper::indexWritten, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    // A separate HistoryStore on the same path reads what the window wrote into the new file.
    EXPECT_EQ(HistoryStore(historyFile()).matching(QStringLiteral("after"), 5),
              QStringList{QStringLiteral("http://after.example/")});
}

TEST_F(HistoryInWindow, TheAddressBarOffersVisitedPagesAfterTypedOnes)
{
    // Seeded before start so the window finds these visits; other.com lacks "exa" and must not be
    // offered.
    HistoryStore(historyFile())
        .addVisits(
            {{QStringLiteral("http://www.exa-visited.com/"), QString(),
              QDateTime::currentDateTime(), 3},
             {QStringLiteral("http://other.com/"), QString(), QDateTime::currentDateTime(), 9}});
    store->CreateKey(Settings::TypedUrlsKey);
    store->WriteText(Settings::TypedUrlsKey, QStringLiteral("url1"),
                     QStringLiteral("http://exa-typed.com/"));
    start();
    QLineEdit *field = window->addressField()->lineEdit();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("exa"));
    const auto *completer = field->findChild<UrlCompleter *>();
    ASSERT_TRUE(completer);
    // The typed address comes first, then the visited one.
    EXPECT_EQ(completer->offered(), (QStringList{QStringLiteral("http://exa-typed.com/"),
                                                 QStringLiteral("http://www.exa-visited.com/")}));
}

} // namespace
