/*
 * Gives each window integration test a loopback HTTP server, temporary folders and a settings
 * store with its defaults written, and builds the language, the engine's view factory and the main
 * window over them only when the test calls start(). Because SetUp stops short of the window, a
 * test can write settings in between and have them apply at start. TearDown destroys the window
 * before the factory it was built with.
 */
#pragma once
// The real main window on a temporary store with the real engine and a
// loopback server: what the window integration tests share.

#include "brivane/language/uilanguage.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/mainwindow.h"
#include "brivane/window/tabs/tabmanager.h"
#include "brivane/window/tabs/tabstripmodel.h"
#include "common/appsettings/appsettings.h"
#include "platform/storebackend.h"
#include "platform/webengine/enginesettingslayer.h"
#include "platform/webengine/webengineviewfactory.h"
#include "tests/support/eventwait.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdirs.h"

#include <gtest/gtest.h>

#include <memory>

class RealWindowFixture : public ::testing::Test
{
public:
    // Runs the event loop until the condition holds or the time (15 s by default) runs out, and
    // returns whether it held, so callers can ASSERT on it; with a condition that is always false
    // it serves as a plain wait that lets events run.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = 15000)
    {
        return waitInEventLoop(condition, timeoutMs);
    }

protected:
    void SetUp() override
    {
        // The server must listen before a test asks it for addresses; a failure here stops SetUp
        // and with it the test.
        ASSERT_TRUE(server.listen());
        backend = std::make_unique<StoreBackend>(dirs.store());
        store = std::make_unique<SettingsStore>(*backend, [](const QString &) {});
        appSettings = std::make_unique<AppSettings>(dirs.root());
        configuration = std::make_unique<Configuration>(
            *store, *appSettings, Configuration::Folders{dirs.home(), dirs.home()});
        configuration->EnsureDefaults();
        // Set to 0 before any window exists, so they are already in the store when start() reads
        // its settings.
        for (const char *name : {"OpenHomePageList", "DefauleBrowser", "FlashWindow"})
            setNumber(name, 0);
    }

    void setNumber(const char *name, int value)
    {
        store->WriteNumber(Settings::Root, QString::fromLatin1(name), value);
    }

    // Starts the window; settings written before this call apply at start.
    // The prompter answers the pages' questions (null: the user's dialogs).
    void start(Prompter *prompter = nullptr)
    {
        language = std::make_unique<UiLanguage>(
            dirs.home(), LanguageSetting{[] { return std::optional<qint32>(0); }, [](qint32) {}});
        factory = std::make_unique<WebEngineViewFactory>([] { return QString(); }, prompter);
        window = std::make_unique<MainWindow>(*store, *configuration, *factory, *language);
        window->setEngineSettings(factory->engineSettings());
        window->start(QString());
    }

    void TearDown() override
    {
        // The window was constructed with the factory, so it is destroyed first; tests that need
        // the files written at close call the same two resets themselves.
        window.reset();
        factory.reset();
    }

    TabStripModel &strip() { return window->tabs().model(); }

    LoopbackHttpServer server;
    TestDirs dirs;
    std::unique_ptr<StoreBackend> backend;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<AppSettings> appSettings;
    std::unique_ptr<Configuration> configuration;
    std::unique_ptr<UiLanguage> language;
    std::unique_ptr<WebEngineViewFactory> factory;
    std::unique_ptr<MainWindow> window;
};
