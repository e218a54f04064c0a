#pragma once
// Reading the lists the program writes into the store itself: the blacklist,
// the home pages, the typed addresses, and every numbered list added later.
//
// Their entries are read without the 254-byte limit of ReadText. An address
// the program stored whole (a long "Add to Blacklist" address, say) would
// otherwise read back as the failure marker, end the list there, and the next
// rewrite of the list would drop every entry after it. Values the program
// does not write itself keep the limit.

#include <QString>
#include <QStringList>

class SettingsStore;

namespace StoredList {

// One entry: the text, or the failure marker when it cannot be read.
QString readEntry(SettingsStore &store, const QString &keyPath, const QString &name);
// The entry at a position of the key's values, for lists kept by position.
QString readEntryAt(SettingsStore &store, const QString &keyPath, int position);

// The values prefix + "0", prefix + "1" ... up to the first one that is empty
// or cannot be read, at most maxEntries of them.
QStringList read(SettingsStore &store, const QString &keyPath, const QString &prefix,
                 int maxEntries);

// The values prefix + "0", prefix + "1" ... up to the first missing one, at
// most maxEntries of them: for lists of free text, where an empty text or the
// text "Error" is an entry like any other.
QStringList readUntilMissing(SettingsStore &store, const QString &keyPath, const QString &prefix,
                             int maxEntries);

} // namespace StoredList
