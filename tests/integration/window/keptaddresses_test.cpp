// What the real window keeps of the addresses it opens, read back from the
// files it writes (the settings store with the page list and the typed
// addresses, the history store, the history folder's page): no user names
// or passwords, and no address the engine refused to open.

#include "brivane/controls/addressbar.h"
#include "tests/integration/window/realwindowfixture.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

class KeptAddressesTest : public RealWindowFixture
{
protected:
    // A page that, once loaded, sends itself to `target` with some data.
    static QByteArray sendingPage(const QUrl &target)
    {
        return "<title>sends</title><script>onload = function() { setTimeout(function() {"
               "location = '" +
               target.toEncoded() + "?data'; }, 0); };</script>";
    }

    QString storedPageList()
    {
        return store->ReadLongText(Settings::BeforeCloseKey, QStringLiteral("Url"));
    }

    // Ends the window (its history is written then) and gives the program's
    // own files beside the store - the engine's profile aside - with the
    // names of those that hold `text` (a database's journal under its name).
    QStringList filesHolding(const QByteArray &text)
    {
        window.reset();
        factory.reset();
        QStringList holding;
        const QString folder = QFileInfo(dirs.store()).absolutePath();
        QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QString name = path.mid(folder.size() + 1);
            name.remove(QRegularExpression(QStringLiteral("-(wal|journal)$")));
            if (name.startsWith(QLatin1String("profile/")) ||
                name.startsWith(QLatin1String("cache/")))
                continue;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text) &&
                !holding.contains(name))
                holding << name;
        }
        return holding;
    }
};

TEST_F(KeptAddressesTest, AnAddressTheEngineRefusedIsInNeitherThePageListNorTheHistory)
{
    server.addHtml(QStringLiteral("/leak"), "<title>sent</title>");
    // A local page may not open a web address by script: the engine refuses
    // it, and the program must not open it later in the page's place.
    const QString local =
        QUrl::fromLocalFile(dirs.writeFile(QStringLiteral("saved/sends.html"),
                                           sendingPage(server.url(QStringLiteral("/leak")))))
            .toString();
    start();
    window->tabs().OpenAddress(local);
    BrowserView *view = window->tabs().view(strip().tag(strip().selectedIndex()));
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitFor([&] { return view->LocationURL().contains(QLatin1String("/leak")); }));
    ASSERT_TRUE(waitFor([&] { return !view->Busy(); }));
    // The list is written at the window's next ticks.
    ASSERT_TRUE(waitFor([&] { return storedPageList().contains(QLatin1String("sends.html")); }));
    waitFor([] { return false; }, 1000);
    EXPECT_FALSE(storedPageList().contains(QLatin1String("/leak")))
        << storedPageList().toStdString();

    EXPECT_EQ(filesHolding("/leak"), QStringList());
    EXPECT_TRUE(filesHolding("sends.html").contains(QStringLiteral("history.sqlite")))
        << "the local page itself is in the history";
}

TEST_F(KeptAddressesTest, ATypedPasswordReachesNoFile)
{
    server.addHtml(QStringLiteral("/account.html"), "<title>Account</title>");
    QUrl address = server.url(QStringLiteral("/account.html"));
    address.setUserName(QStringLiteral("alice"));
    address.setPassword(QStringLiteral("s3cr3tpw"));
    start();
    window->show();
    window->activateWindow();
    AddressBar *bar = window->addressField();
    bar->setFocus();
    bar->lineEdit()->selectAll();
    QTest::keyClicks(bar, address.toString());
    QTest::keyClick(bar, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return server.requestCount(QStringLiteral("/account.html")) > 0; }));
    BrowserView *view = window->tabs().view(strip().tag(strip().selectedIndex()));
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitFor([&] { return view->LocationName() == QLatin1String("Account"); }));
    ASSERT_TRUE(waitFor([&] { return !view->Busy(); }));
    ASSERT_TRUE(waitFor([&] { return storedPageList().contains(QLatin1String("/account.html")); }));

    EXPECT_EQ(filesHolding("s3cr3tpw"), QStringList());
    EXPECT_EQ(filesHolding("alice"), QStringList());
    const QStringList kept = filesHolding("/account.html");
    for (const char *file : {"settings.sqlite", "history.sqlite", "History/index.html"})
        EXPECT_TRUE(kept.contains(QLatin1String(file))) << file << " holds the address";
}

} // namespace
