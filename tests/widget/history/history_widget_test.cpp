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

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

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
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec(); // the batch goes after a second, without being asked

    QFile index(UserFolders::historyFolder() + QStringLiteral("/index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly)) << index.fileName().toStdString();
    EXPECT_TRUE(index.readAll().contains("<a href=\"http://one.example/page\">One &amp; only</a>"));
    EXPECT_TRUE(index.fileName().startsWith(QFileInfo(dirs.store()).absolutePath()));
}

TEST_F(HistoryInWindow, TheAddressBarOffersVisitedPagesAfterTypedOnes)
{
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
    EXPECT_EQ(completer->offered(), (QStringList{QStringLiteral("http://exa-typed.com/"),
                                                 QStringLiteral("http://www.exa-visited.com/")}));
}

} // namespace
