/*
 * Forwards each band setting read and write to the settings store under Settings::Root, with the
 * name and value unchanged.
 */
#include "brivane/window/layout/coolbarstoresettings.h"

#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"

NumberRead CoolBarStoreSettings::readNumber(const QString &name)
{
    return m_store.ReadNumber(Settings::Root, name);
}

void CoolBarStoreSettings::writeNumber(const QString &name, qint32 number)
{
    m_store.WriteNumber(Settings::Root, name, number);
}
