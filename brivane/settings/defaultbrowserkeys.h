#pragma once
// The default-browser registration as the class part of the store holds it:
// the "Brivane" verbs and open commands of the file, http, https and htmlfile
// classes, the page extensions and the "Brivane" class. Withdrawing clears
// the default verbs and keeps the open commands. Both may run any number of
// times; a write the store refuses is passed over.

#include <QString>

class SettingsStore;

namespace DefaultBrowserKeys {

inline const QString kClassesKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\CLASSES");

// openCommand: the program and "%1" for the address, as a command line.
void registerKeys(SettingsStore &store, const QString &openCommand, const QString &iconFile);
void unregisterKeys(SettingsStore &store);

// The command line that opens an address with the program at this path.
QString openCommandFor(const QString &programPath);

} // namespace DefaultBrowserKeys
