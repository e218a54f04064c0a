/*
 * Reads the program's own lists and single entries from a SettingsStore, using ReadLongText for
 * entries and ReadStoredText where a missing value must be told apart from an empty one.
 */
#include "brivane/settings/storedlist.h"

#include "brivane/settings/settingsstore.h"

namespace StoredList {

QString readEntry(SettingsStore &store, const QString &keyPath, const QString &name)
{
    return store.ReadLongText(keyPath, name);
}

QString readEntryAt(SettingsStore &store, const QString &keyPath, int position)
{
    // Looks up the value name stored at that position under the key, then reads it like any named
    // entry.
    return readEntry(store, keyPath, store.LongValueNameAt(keyPath, position));
}

QStringList read(SettingsStore &store, const QString &keyPath, const QString &prefix,
                 int maxEntries)
{
    QStringList entries;
    for (int position = 0; position < maxEntries; ++position) {
        const QString entry = readEntry(store, keyPath, prefix + QString::number(position));
        // A gap also ends the list: with entry 2 empty, only entries 0 and 1 are returned, even if
        // 3 exists.
        if (entry.isEmpty() || entry == kFailureMarker)
            break;
        entries.append(entry);
    }
    return entries;
}

QStringList readUntilMissing(SettingsStore &store, const QString &keyPath, const QString &prefix,
                             int maxEntries)
{
    QStringList entries;
    for (int position = 0; position < maxEntries; ++position) {
        std::optional<QString> entry =
            store.ReadStoredText(keyPath, prefix + QString::number(position));
        if (!entry)
            break;
        entries.append(std::move(*entry));
    }
    return entries;
}

} // namespace StoredList
