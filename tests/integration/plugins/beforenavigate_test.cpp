// A plug-in's veto in the real main window with the real engine: a
// navigation the first plug-in refuses never reaches the server, and the
// second plug-in is not asked.

#include "brivane/language/uilanguage.h"
#include "brivane/plugins/pluginhost.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/mainwindow.h"
#include "brivane/window/tabs/tabmanager.h"
#include "common/appsettings/appsettings.h"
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

TEST(PlugInVeto, ARefusedNavigationNeverReachesTheServer)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.listen());
    server.addHtml(QStringLiteral("/refused.html"), "<html><title>Refused</title></html>");
    server.addHtml(QStringLiteral("/allowed.html"), "<html><title>Allowed</title></html>");

    TestDirs dirs;
    const QString folder = dirs.home() + QStringLiteral("/PlugIn/");
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(BVTEST_RECORDER_LIBRARY),
                            folder + QStringLiteral("BvTest.so")));
    for (const char *name : {"PlugIn/a.ini", "PlugIn/b.ini"})
        dirs.writeFile(QStringLiteral("home/") + QString::fromLatin1(name),
                       "[Info]\r\nRegistreName=BvTest.Recorder\r\n");

    StoreBackend backend(dirs.store());
    SettingsStore store(backend, [](const QString &) {});
    AppSettings appSettings(dirs.root());
    Configuration configuration(store, appSettings,
                                Configuration::Folders{dirs.home(), dirs.home()});
    configuration.EnsureDefaults();
    for (const char *name : {"OpenHomePageList", "DefauleBrowser", "FlashWindow"})
        store.WriteNumber(Settings::Root, QString::fromLatin1(name), 0);
    UiLanguage language(dirs.home(),
                        LanguageSetting{[] { return std::optional<qint32>(0); }, [](qint32) {}});
    WebEngineViewFactory factory([] { return QString(); });
    auto window = std::make_unique<MainWindow>(store, configuration, factory, language);
    window->start(QString());

    const PlugInTable &table = window->plugIns().table();
    ASSERT_EQ(table.count(), 2);
    const QString refused = server.url(QStringLiteral("/refused.html")).toString();
    table.at(1)->setProperty("NavigateAnswer", true);
    table.at(2)->setProperty("Calls", QStringList());
    window->tabs().OpenAddress(refused);
    const QString asked = QStringLiteral("BeforeNavigate ") + refused;
    ASSERT_TRUE(waitInEventLoop(
        [&] { return table.at(1)->property("Calls").toStringList().contains(asked); }, 15000));
    EXPECT_FALSE(table.at(2)->property("Calls").toStringList().contains(asked));

    // Let the next one through and wait for it: the refused page was never asked for.
    table.at(1)->setProperty("NavigateAnswer", false);
    window->tabs().OpenAddress(server.url(QStringLiteral("/allowed.html")).toString());
    ASSERT_TRUE(waitInEventLoop(
        [&] { return server.requestCount(QStringLiteral("/allowed.html")) == 1; }, 15000));
    EXPECT_EQ(server.requestCount(QStringLiteral("/refused.html")), 0);
    window.reset();
}

} // namespace
