#pragma once
// Where Brivane's files live at run time. Every location can be overridden by
// an environment variable so that tests never touch a real user's folders:
//   BRIVANE_HOME       the program folder (Language/, PlugIn/, Skin/, Help/ ...)
//   BRIVANE_STORE      the settings store file (full path)
//   BRIVANE_FAVORITES  the favorites folder
// The program folder defaults to the folder of the running binary. When it is
// not writable (an installed, read-only copy), the parts the program writes
// (Grp/, QuickSave/, scratch files) go under $XDG_DATA_HOME/brivane instead:
// writableProgramFolder() is the one place that decides this.

#include <QString>

namespace RuntimePaths {

QString programFolder();
QString writableProgramFolder();
QString storeFile();
// Folder of the per-user application settings files (beside the store, so a
// test that moves the store moves these too).
QString appSettingsFolder();
QString favoritesFolder();
QString webProfileFolder();
QString webCacheFolder();
// A folder of this user's own for files that live while the user is logged
// in (the instance lock): $XDG_RUNTIME_DIR/brivane, or /tmp/brivane-UID made
// with mode 0700 when that variable is unset or its folder cannot be made.
// Empty when neither can be used.
QString runtimeFolder();

} // namespace RuntimePaths
