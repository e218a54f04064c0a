#pragma once
// The band settings as values of the settings root in the settings store.

#include "brivane/window/layout/coolbarsettings.h"

class SettingsStore;

class CoolBarStoreSettings : public CoolBarSettings
{
public:
    explicit CoolBarStoreSettings(SettingsStore &store) : m_store(store) {}

    NumberRead readNumber(const QString &name) override;
    void writeNumber(const QString &name, qint32 number) override;

private:
    SettingsStore &m_store;
};
