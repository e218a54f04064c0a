#pragma once
// The side bar's INI reading and waiting. Both let pending user-interface
// events run while they work, so the side bar stays responsive while it reads
// the favorites' shortcut files or waits for the host.

#include "common/wait/pausems.h"

#include <QString>

namespace tavlo {

// The loose character scan (key "URL" also answers to "RL"), with pending
// events running before each character is read.
QString IniScanValueLoose(const QString &path, const QString &section, const QString &key);

// The shared wait: events run until the time has passed; 0 or less returns
// at once.
using ::PauseMs;

} // namespace tavlo
