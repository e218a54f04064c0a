/*
 * Reads a /proc/net/dev style listing from a file and sums the first number after each interface's
 * colon, leaving out the loopback interface; one malformed line rejects the whole reading rather
 * than giving a partial sum.
 */
#include "platform/netcounters.h"

#include <QFile>
#include <QList>

namespace {

const QByteArray kLoopback = "lo";

} // namespace

std::optional<quint64> NetCounters::receivedBytes()
{
    return receivedBytesFrom(kProcNetDev);
}

std::optional<quint64> NetCounters::receivedBytesFrom(const QString &path)
{
    QFile file(path);
    // The kernel's files report a size of 0: read until the end, not by size.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseReceivedBytes(file.readAll());
}

std::optional<quint64> NetCounters::parseReceivedBytes(const QByteArray &listing)
{
    const QList<QByteArray> lines = listing.split('\n');
    // Both header lines of the kernel's listing contain '|' column separators, so requiring them
    // rejects an unrelated or truncated file.
    if (lines.size() < 3 || !lines.at(0).contains('|') || !lines.at(1).contains('|'))
        return std::nullopt;
    quint64 total = 0;
    int interfaces = 0;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            return std::nullopt;
        const QByteArray name = line.left(colon).trimmed();
        const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const quint64 received = fields.value(0).toULongLong(&ok);
        if (name.isEmpty() || !ok)
            return std::nullopt;
        ++interfaces;
        if (name != kLoopback)
            total += received;
    }
    // The loopback line counts as an interface here, so a listing with only "lo" is still a
    // reading and gives 0.
    if (interfaces == 0)
        return std::nullopt;
    return total;
}
