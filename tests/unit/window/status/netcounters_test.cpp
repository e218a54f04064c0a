/*
 * Checks NetCounters, which sums the received-bytes column of an interface listing over every
 * interface except lo. parseReceivedBytes works on text, receivedBytesFrom reads a file and
 * receivedBytes reads the machine's own listing. Any line the parser cannot read makes the whole
 * listing give no value.
 */
#include "platform/netcounters.h"

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

// The two header lines must come first; the same interface line without them is rejected.
const QByteArray kHeader =
    "Inter-|   Receive                                                |  Transmit\n"
    " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs "
    "drop fifo colls carrier compressed\n";

// Builds one interface line with the given name and received-bytes field, followed by fixed values
// for the remaining columns.
QByteArray line(const char *name, const char *received)
{
    return QByteArray("  ") + name + ": " + received +
           "   12349    0    0    0     0          0         0  1738716   12349    0    0    0  "
           "   0       0          0\n";
}

TEST(NetCounters, SumsEveryInterfaceButLoopback)
{
    const QByteArray listing = kHeader + line("lo", "1738716") + line("eth0", "199358752") +
                               line("wlan0", "1000") + line("ifb0", "0");
    // lo is left out, and ifb0 counts but adds nothing, giving 199358752 + 1000.
    EXPECT_EQ(NetCounters::parseReceivedBytes(listing), quint64(199358752 + 1000));
}

TEST(NetCounters, OnlyLoopbackCountsAsNothingReceived)
{
    // A readable listing that holds only loopback gives 0, not an empty result.
    EXPECT_EQ(NetCounters::parseReceivedBytes(kHeader + line("lo", "5000")), quint64(0));
}

TEST(NetCounters, ReadsCountersBeyond32BitsAndANumberRightAfterTheColon)
{
    // 8589934592 is 2^33 and 4294967296 is 2^32, so neither the values nor their sum fit in 32
    // bits. The eth0 line has no blank between the colon and the number.
    const QByteArray listing =
        kHeader + "  eth0:8589934592 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + line("eth1", "4294967296");
    EXPECT_EQ(NetCounters::parseReceivedBytes(listing), quint64(8589934592ULL + 4294967296ULL));
}

TEST(NetCounters, AListingItCannotReadIsNoReading)
{
    const QByteArray cases[] = {
        QByteArray(),
        kHeader,                                              // no interface at all
        line("eth0", "100"),                                  // no header
        kHeader + line("eth0", "lots"),                       // not a number
        kHeader + line("eth0", "-5"),                         // not a count
        kHeader + "  eth0 100 1 0 0 0 0 0 0 0 0 0 0 0 0 0\n", // no colon
        kHeader + line("", "100"),                            // no name
    };
    for (const QByteArray &listing : cases)
        EXPECT_EQ(NetCounters::parseReceivedBytes(listing), std::nullopt) << listing.constData();
}

TEST(NetCounters, ReadsAFileAndFailsOnAMissingOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("dev"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kHeader + line("lo", "7") + line("eth0", "4096"));
    file.close();

    EXPECT_EQ(NetCounters::receivedBytesFrom(path), quint64(4096));
    EXPECT_EQ(NetCounters::receivedBytesFrom(dir.filePath(QStringLiteral("missing"))),
              std::nullopt);
}

TEST(NetCounters, TheMachinesOwnListingReads)
{
    EXPECT_TRUE(NetCounters::receivedBytes().has_value());
}

} // namespace
