#include "platform/processclock.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <ctime>
#include <unistd.h>

namespace ProcessClock {

std::optional<unsigned long long> startTicks(QByteArrayView statLine)
{
    // The name ends at the last ')'; the fields after it start with the
    // state (field 3), so the start time (field 22) is the 20th of them.
    const qsizetype nameEnd = statLine.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields =
        statLine.sliced(nameEnd + 1).toByteArray().simplified().split(' ');
    constexpr int kStartTimeAfterName = 19;
    if (fields.size() <= kStartTimeAfterName)
        return std::nullopt;
    bool ok = false;
    const unsigned long long ticks = fields.at(kStartTimeAfterName).toULongLong(&ok);
    return ok ? std::optional(ticks) : std::nullopt;
}

double msSinceStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const std::optional<unsigned long long> ticks = startTicks(stat.readAll());
    const long perSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    // The kernel counts the start time on the boot clock.
    if (!ticks || perSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - static_cast<double>(*ticks) * 1000.0 / static_cast<double>(perSecond);
}

} // namespace ProcessClock
