/*
 * Checks SpeedMeter, which takes a function giving received-byte readings, or reads the machine's
 * counters when none is given. start takes a baseline and emits "0 KB/s" without an online time.
 * Each tick reads again, emits the byte difference as a KB/s text and emits the tick count as an
 * online time. A failed, first or backward reading shows 0 KB/s.
 */
#include "brivane/window/status/speedmeter.h"

#include <QStringList>

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

TEST(SpeedMeterText, KilobytesRoundedToTwoDecimalsHalfToEven)
{
    // Bytes are divided by 1024 and rounded to two decimals half to even, then trailing zeros and
    // a bare point are dropped; 10189/1024 is 9.9502, which gives 9.95.
    const std::pair<qint64, const char *> cases[] = {
        {0, "0 KB/s"},          {1, "0 KB/s"},        // 0.00098
        {6, "0.01 KB/s"},                             // 0.0059
        {128, "0.12 KB/s"},                           // 0.125: the half goes to the even 0.12
        {384, "0.38 KB/s"},                           // 0.375: the half goes to the even 0.38
        {512, "0.5 KB/s"},                            // no trailing zero, a "0" before the point
        {1024, "1 KB/s"},                             // no point at all
        {1126, "1.1 KB/s"},                           // 1.0996 rounds to 1.10
        {1536, "1.5 KB/s"},     {10189, "9.95 KB/s"}, // 9.9502
        {1048576, "1024 KB/s"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(SpeedMeter::speedText(bytes), QLatin1String(text)) << bytes;
}

TEST(SpeedMeterText, OnlineTimeInHoursAndTwoDigitMinutes)
{
    // Each tick is a second. Minutes are truncated and hours are not wrapped at 24, so 90061 is 25
    // hours and 61 seconds, which shows as 25:01.
    const std::pair<qint64, const char *> cases[] = {
        {0, "0:00"},    {59, "0:00"},   {60, "0:01"},   {300, "0:05"},    {3599, "0:59"},
        {3600, "1:00"}, {3660, "1:01"}, {7199, "1:59"}, {36000, "10:00"}, {90061, "25:01"},
    };
    for (const auto &[ticks, text] : cases)
        EXPECT_EQ(SpeedMeter::onlineTimeText(ticks), QLatin1String(text)) << ticks;
}

// A counter that gives the readings the test lists, one per call; an empty
// optional is a failed reading.
class SpeedMeterTicks : public ::testing::Test
{
protected:
    // readings is declared before meter, so the deque exists when the meter's counter is first
    // called. The connections collect every text the meter emits.
    SpeedMeterTicks() : meter([this] { return next(); })
    {
        QObject::connect(&meter, &SpeedMeter::speedTextChanged,
                         [this](const QString &text) { speeds << text; });
        QObject::connect(&meter, &SpeedMeter::onlineTimeChanged,
                         [this](const QString &text) { times << text; });
    }

    // An empty deque also gives a failed reading, so a test that sets no readings sees only
    // failures.
    std::optional<quint64> next()
    {
        if (readings.empty())
            return std::nullopt;
        const std::optional<quint64> reading = readings.front();
        readings.pop_front();
        return reading;
    }

    std::deque<std::optional<quint64>> readings;
    SpeedMeter meter;
    QStringList speeds;
    QStringList times;
};

TEST_F(SpeedMeterTicks, EachTickShowsTheDifferenceToThePreviousReading)
{
    // The baseline is 100000, and the ticks then see differences of 2048, 512 and 0 bytes, which
    // show as 2, 0.5 and 0 KB/s.
    readings = {100000, 100000 + 2048, 100000 + 2048 + 512, 100000 + 2048 + 512};
    meter.start();
    EXPECT_EQ(speeds, QStringList{QStringLiteral("0 KB/s")});
    EXPECT_TRUE(times.isEmpty()) << "the online time appears with the first tick";

    meter.tick();
    meter.tick();
    meter.tick();
    EXPECT_EQ(speeds, (QStringList{QStringLiteral("0 KB/s"), QStringLiteral("2 KB/s"),
                                   QStringLiteral("0.5 KB/s"), QStringLiteral("0 KB/s")}));
    EXPECT_EQ(times, (QStringList{QStringLiteral("0:00"), QStringLiteral("0:00"),
                                  QStringLiteral("0:00")}));
    EXPECT_EQ(meter.ticks(), 3);
}

TEST_F(SpeedMeterTicks, AFailedReadingShowsZeroAndKeepsThePreviousReading)
{
    // The failed tick shows 0 and keeps 5000 as the base, so the next reading of 8072 shows 3072
    // bytes, or 3 KB/s.
    readings = {5000, std::nullopt, 5000 + 3072};
    meter.start();
    meter.tick();
    meter.tick();
    EXPECT_EQ(speeds, (QStringList{QStringLiteral("0 KB/s"), QStringLiteral("0 KB/s"),
                                   QStringLiteral("3 KB/s")}))
        << "the bytes of both seconds count against the reading before the failure";
    EXPECT_EQ(meter.ticks(), 2) << "a failed reading is still a tick of the clock";
}

TEST_F(SpeedMeterTicks, WithoutABaselineTheFirstReadingOnlyBecomesTheBase)
{
    // The baseline read fails, so the first tick's reading of 900000000 only becomes the base and
    // shows 0; the next difference of 1024 shows as 1 KB/s.
    readings = {std::nullopt, 900000000, 900000000 + 1024};
    meter.start();
    meter.tick();
    meter.tick();
    EXPECT_EQ(speeds, (QStringList{QStringLiteral("0 KB/s"), QStringLiteral("0 KB/s"),
                                   QStringLiteral("1 KB/s")}));
}

TEST_F(SpeedMeterTicks, ACounterThatWentBackwardsShowsZeroAndStartsAgainFromThere)
{
    // The sum over interfaces drops when an interface goes away.
    readings = {80000, 20000, 20000 + 1024};
    meter.start();
    meter.tick();
    meter.tick();
    // mid(1) skips the text from start. 20000 is below 80000, so it shows 0 and becomes the new
    // base, and the next 1024 bytes show as 1 KB/s.
    EXPECT_EQ(speeds.mid(1), (QStringList{QStringLiteral("0 KB/s"), QStringLiteral("1 KB/s")}));
}

TEST_F(SpeedMeterTicks, TheOnlineTimeTurnsToOneMinuteOnTheSixtiethTick)
{
    // No readings are set, so every reading fails, yet each tick still emits a time: 59 ticks
    // still show 0:00 and the 60th shows 0:01.
    meter.start();
    for (int i = 0; i < 59; ++i)
        meter.tick();
    EXPECT_EQ(times.last(), QStringLiteral("0:00"));
    meter.tick();
    EXPECT_EQ(times.last(), QStringLiteral("0:01"));
    EXPECT_EQ(times.size(), 60);
}

TEST(SpeedMeter, WithoutACounterReadsTheMachinesOwn)
{
    // A default-constructed meter reads real counters, so only the count of texts (start plus one
    // tick) and the " KB/s" ending are checked.
    SpeedMeter meter;
    QStringList speeds;
    QObject::connect(&meter, &SpeedMeter::speedTextChanged,
                     [&](const QString &text) { speeds << text; });
    meter.start();
    meter.tick();
    ASSERT_EQ(speeds.size(), 2);
    EXPECT_TRUE(speeds.last().endsWith(QLatin1String(" KB/s")));
}

} // namespace
