#pragma once
// A main window on a temporary store with scriptable views: the settings a
// test writes before start() apply at start, like a real start-up.

#include "brivane/language/uilanguage.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/mainwindow.h"
#include "brivane/window/tabs/tabmanager.h"
#include "brivane/window/tabs/tabstripmodel.h"
#include "common/appsettings/appsettings.h"
#include "platform/storebackend.h"
#include "tests/support/fakebrowserview.h"
#include "tests/support/testdirs.h"

#include <gtest/gtest.h>

#include <memory>

class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        backend = std::make_unique<StoreBackend>(dirs.store());
        store = std::make_unique<SettingsStore>(*backend, [](const QString &) {});
        appSettings = std::make_unique<AppSettings>(dirs.root());
        configuration = std::make_unique<Configuration>(
            *store, *appSettings, Configuration::Folders{dirs.home(), dirs.home()});
        configuration->EnsureDefaults();
        setNumber("OpenHomePageList", 0);
        setNumber("DefauleBrowser", 0); // asked only at a first start
    }

    void setNumber(const char *name, int value)
    {
        store->WriteNumber(Settings::Root, QString::fromLatin1(name), value);
    }

    // Starts the window; settings written before this call apply at start.
    void start(const QString &commandLine = QString())
    {
        language = std::make_unique<UiLanguage>(
            dirs.home(), LanguageSetting{[] { return std::optional<qint32>(0); }, [](qint32) {}});
        window = std::make_unique<MainWindow>(*store, *configuration, factory, *language);
        window->start(commandLine);
    }

    TabManager &tabs() { return window->tabs(); }
    FakeBrowserView *view(int slot) { return factory.view(slot); }
    QString strip() { return tabs().model().toString(); }
    QString viewSlots() { return tabs().viewSlots().toString(); }

    // Lets a page in the given slot finish loading an address with a title.
    void load(int slot, const QString &url, const QString &title)
    {
        view(slot)->finishLoad(url, title);
    }

    TestDirs dirs;
    std::unique_ptr<StoreBackend> backend;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<AppSettings> appSettings;
    std::unique_ptr<Configuration> configuration;
    FakeBrowserViewFactory factory;
    std::unique_ptr<UiLanguage> language;
    std::unique_ptr<MainWindow> window;
};
