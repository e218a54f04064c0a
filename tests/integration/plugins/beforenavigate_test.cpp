// A plug-in's veto in the real main window with the real engine: a
// navigation the first plug-in refuses never reaches the server, and the
// second plug-in is not asked; the page the program starts with is put to
// the plug-ins even when the engine asks about it before they are loaded.

#include "brivane/language/uilanguage.h"
#include "brivane/plugins/pluginhost.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/mainwindow.h"
#include "brivane/window/session/startupsequence.h"
#include "brivane/window/tabs/tabmanager.h"
#include "common/appsettings/appsettings.h"
#include "platform/browserview.h"
#include "platform/storebackend.h"
#include "platform/webengine/webengineviewfactory.h"
#include "tests/support/eventwait.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/testdirs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The real window with the real engine and two recording plug-ins.
class PlugInVeto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        const QString folder = dirs.home() + QStringLiteral("/PlugIn/");
        QDir().mkpath(folder);
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(BVTEST_RECORDER_LIBRARY),
                                folder + QStringLiteral("BvTest.so")));
        for (const char *name : {"PlugIn/a.ini", "PlugIn/b.ini"})
            dirs.writeFile(QStringLiteral("home/") + QString::fromLatin1(name),
                           "[Info]\r\nRegistreName=BvTest.Recorder\r\n");
        configuration.EnsureDefaults();
        for (const char *name : {"OpenHomePageList", "DefauleBrowser", "FlashWindow"})
            store.WriteNumber(Settings::Root, QString::fromLatin1(name), 0);
        window = std::make_unique<MainWindow>(store, configuration, factory, language);
    }

    void TearDown() override { window.reset(); }

    QStringList calls(int plugIn) const
    {
        return window->plugIns().table().at(plugIn)->property("Calls").toStringList();
    }

    LoopbackHttpServer server;
    TestDirs dirs;
    StoreBackend backend{dirs.store()};
    SettingsStore store{backend, [](const QString &) {}};
    AppSettings appSettings{dirs.root()};
    Configuration configuration{store, appSettings,
                                Configuration::Folders{dirs.home(), dirs.home()}};
    UiLanguage language{dirs.home(),
                        LanguageSetting{[] { return std::optional<qint32>(0); }, [](qint32) {}}};
    WebEngineViewFactory factory{[] { return QString(); }};
    std::unique_ptr<MainWindow> window;
};

TEST_F(PlugInVeto, ARefusedNavigationNeverReachesTheServer)
{
    server.addHtml(QStringLiteral("/refused.html"), "<html><title>Refused</title></html>");
    server.addHtml(QStringLiteral("/allowed.html"), "<html><title>Allowed</title></html>");
    window->start(QString());

    const PlugInTable &table = window->plugIns().table();
    ASSERT_EQ(table.count(), 2);
    const QString refused = server.url(QStringLiteral("/refused.html")).toString();
    table.at(1)->setProperty("NavigateAnswer", true);
    table.at(2)->setProperty("Calls", QStringList());
    window->tabs().OpenAddress(refused);
    const QString asked = QStringLiteral("BeforeNavigate ") + refused;
    ASSERT_TRUE(waitInEventLoop([&] { return calls(1).contains(asked); }, 15000));
    EXPECT_FALSE(calls(2).contains(asked));

    // Let the next one through and wait for it: the refused page was never asked for.
    table.at(1)->setProperty("NavigateAnswer", false);
    window->tabs().OpenAddress(server.url(QStringLiteral("/allowed.html")).toString());
    ASSERT_TRUE(waitInEventLoop(
        [&] { return server.requestCount(QStringLiteral("/allowed.html")) == 1; }, 15000));
    EXPECT_EQ(server.requestCount(QStringLiteral("/refused.html")), 0);
}

// The page the program starts with is under way before the plug-ins load;
// when the engine asks about it in a pause of the start-up (a splash
// window's), the plug-ins are still asked once they are there, and the page
// then loads.
TEST_F(PlugInVeto, AStartPageAskedAboutBeforeThePlugInsLoadIsPutToThem)
{
    server.addHtml(QStringLiteral("/first.html"), "<html><title>First</title></html>");
    const QString first = server.url(QStringLiteral("/first.html")).toString();
    bool askedEarly = false;
    ASSERT_TRUE(
        window->startup().insertAfter(QStringLiteral("command line"), QStringLiteral("pause"), [&] {
            BrowserView *view = window->tabs().view(1);
            ASSERT_NE(view, nullptr);
            QObject::connect(view, &BrowserView::BeforeNavigate2, view,
                             [&](int, BeforeNavigateArgs *) { askedEarly = true; });
            waitInEventLoop([&] { return askedEarly; }, 15000);
        }));
    window->start(first);

    ASSERT_TRUE(askedEarly) << "the engine asked about the page in the pause";
    ASSERT_TRUE(waitInEventLoop(
        [&] { return server.requestCount(QStringLiteral("/first.html")) == 1; }, 15000));
    EXPECT_TRUE(calls(1).contains(QStringLiteral("BeforeNavigate ") + first))
        << calls(1).join(QLatin1Char('|')).toStdString();
}

} // namespace
