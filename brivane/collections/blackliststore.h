#pragma once
// The stored blacklist under "...\ShitListURL": the patterns as text values
// "URL0", "URL1" ... in the order of the in-memory list, and the switch
// "Enabled" (1 on, 0 off). Every call reads or writes the settings store at
// once; nothing is kept here. A list is written in one transaction: a failure
// or a killed process never leaves it cut.

#include "brivane/settings/settingsstore.h"

#include <QString>
#include <QStringList>

class Blacklist;

class BlacklistStore
{
public:
    static constexpr int kMaxPatterns = 256;

    explicit BlacklistStore(SettingsStore &store) : m_store(store) {}

    // The stored patterns from "URL0" up to the first value that is empty or
    // cannot be read, long ones included; at most kMaxPatterns of them.
    QStringList readPatterns();
    // Start-up: adds every stored pattern to `shitList`.
    void LoadBlacklist(Blacklist &shitList);
    // True only when "Enabled" reads exactly 1; a value that cannot be read
    // leaves the blacklist off. Read afresh at every call.
    bool BlacklistEnabled();

    // Makes sure the key exists and writes pattern i as "URL" + i. Values
    // beyond the list are left as they are (the list only grew).
    void writePatterns(const QStringList &patterns);
    // Deletes the key, creates it again, writes every pattern and "Enabled".
    void replaceAll(const QStringList &patterns, bool enabled);

    static QString valueName(int position);

private:
    static void addPatterns(SettingsStore::Batch &batch, const QStringList &patterns);

    SettingsStore &m_store;
};
