#pragma once
// Milliseconds since this process began, as the kernel counts it: the time
// spent loading libraries before main() counts too, so a start-up figure
// compares with one taken from outside the process.

#include <QByteArrayView>

#include <optional>

namespace ProcessClock {

// The start time field of a /proc/PID/stat line, in clock ticks after boot.
// The program name in parentheses may hold spaces and parentheses of its own.
std::optional<unsigned long long> startTicks(QByteArrayView statLine);

// Milliseconds since the process began; -1 when the kernel does not say.
double msSinceStart();

} // namespace ProcessClock
