#pragma once
// The configuration of a fresh store in temporary folders, with the settings
// root created, for fixtures that read and write settings through it.

#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "common/appsettings/appsettings.h"
#include "platform/storebackend.h"
#include "tests/support/testdirs.h"

struct StoredConfiguration
{
    StoredConfiguration() { store.CreateKey(Settings::Root); }

    TestDirs dirs;
    StoreBackend backend{dirs.store()};
    SettingsStore store{backend, [](const QString &) {}};
    AppSettings appSettings{dirs.root()};
    Configuration configuration{store, appSettings, {dirs.home(), dirs.home()}};
};
