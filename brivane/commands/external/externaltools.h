#pragma once
// The user's external tools: pairs "EXEName" + i (the menu caption) and
// "EXEPath" + i (a command line) under "\EXE", i from 0. The list ends at the
// first name that cannot be read; an empty name is still an entry, and a
// caption "-" stands for a separator line.

#include <QStringList>

class SettingsStore;

namespace ExternalTools {

inline constexpr int kMostTools = 256;

QStringList names(SettingsStore &store);
// The command line of menu entry `entry` (entries count from 1; entry 0 is
// the menu's "(Empty)" placeholder): the failure marker when it cannot be read.
QString commandLine(SettingsStore &store, int entry);

} // namespace ExternalTools
