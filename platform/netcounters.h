#pragma once
// The machine's count of received network bytes: the sum of the receive
// byte counters of every interface except the loopback one, as the kernel
// keeps them in /proc/net/dev. A reading that cannot be made or understood
// gives std::nullopt.

#include <QByteArray>
#include <QString>

#include <optional>

class NetCounters
{
public:
    static inline const QString kProcNetDev = QStringLiteral("/proc/net/dev");

    // Reads /proc/net/dev.
    static std::optional<quint64> receivedBytes();
    static std::optional<quint64> receivedBytesFrom(const QString &path);

    // The sum over a /proc/net/dev listing: two header lines, then one line
    // per interface, "name: rx-bytes rx-packets ...". A listing without any
    // interface or with a line that does not read as one is no reading.
    static std::optional<quint64> parseReceivedBytes(const QByteArray &listing);
};
