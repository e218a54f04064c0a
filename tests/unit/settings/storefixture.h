#pragma once
// A settings store on a fresh temporary file, with the invalid-path messages
// it shows collected instead of shown.

#include "brivane/settings/settingsstore.h"
#include "platform/storebackend.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdirs.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline const QString kSettingsRoot =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane");

// Every name the enumeration gives, up to the failure marker.
inline QStringList valueNamesOf(SettingsStore &store, const QString &keyPath)
{
    QStringList names;
    for (QString name;
         (name = store.ValueNameAt(keyPath, static_cast<int>(names.size()))) != kFailureMarker;)
        names << name;
    return names;
}

inline QStringList subkeysOf(SettingsStore &store, const QString &keyPath)
{
    QStringList names;
    for (QString name;
         (name = store.SubkeyAt(keyPath, static_cast<int>(names.size()))) != kFailureMarker;)
        names << name;
    return names;
}

class StoreFixture : public ::testing::Test
{
protected:
    TestDirs dirs;
    StoreBackend backend{dirs.store()};
    QStringList messages;
    SettingsStore store{backend, [this](const QString &message) { messages << message; }};
};
