#pragma once
// The home page list ("Home0", "Home1" ... under the Home subkey) and the
// engine's own start page, which falls back on the first home page.

#include <QString>
#include <QStringList>

class SettingsStore;

class HomePages
{
public:
    explicit HomePages(SettingsStore &store) : m_store(store) {}

    // Entries from position 0 up to the first one that is empty or unreadable.
    QStringList list() const;
    // The engine's start page; the first home page when that cannot be read;
    // empty (a blank page) when neither exists.
    QString startPage() const;

private:
    SettingsStore &m_store;
};
