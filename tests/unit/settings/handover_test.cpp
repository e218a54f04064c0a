// The hand-over value between second starts and the running instance: a
// command line is written only into an empty value and taken in one step, so
// a burst of second starts hands over every command line exactly once.

#include "brivane/settings/handover.h"
#include "tests/unit/settings/storefixture.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

const QString R = kSettingsRoot;
const QString kNewUrl = QStringLiteral("NewUrl");

TEST_F(StoreFixture, HandOverWaitsWhileAnotherCommandLineIsThere)
{
    const QString longLine = QStringLiteral("file:///") + QString(600, QLatin1Char('x'));
    HandOver running(store);
    ASSERT_TRUE(HandOver(store).give(QStringLiteral("first"), 0ms));

    int pauses = 0;
    HandOver second(store, [&] {
        if (++pauses == 3) {
            EXPECT_EQ(running.take(), QStringLiteral("first"));
        }
    });
    EXPECT_TRUE(second.give(longLine, 10s));
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(running.take(), longLine);
    EXPECT_EQ(store.ReadLongText(R, kNewUrl), QString());
    EXPECT_EQ(running.take(), QString());
}

TEST_F(StoreFixture, HandOverGivesUpWhenTheValueStaysTaken)
{
    store.CreateKey(R);
    store.WriteText(R, kNewUrl, QStringLiteral("first"));
    EXPECT_FALSE(HandOver(store, [] {}).give(QStringLiteral("second"), 0ms));
    EXPECT_EQ(store.ReadText(R, kNewUrl), QStringLiteral("first"));
}

// A second start waits for its command line to be received: an instance
// that ends (or stops taking) first must not leave it in the value, to open
// unasked at the next start.
TEST_F(StoreFixture, HandOverKnowsWhetherItsCommandLineWasReceived)
{
    const QString mine = QStringLiteral("http://mine.test/");
    const QString other = QStringLiteral("http://other.test/");
    HandOver running(store);
    struct Case
    {
        const char *name;
        // What happens at the n-th pause of the second start.
        std::function<void(int)> meanwhile;
        int instanceEndsAtLook; // 0: it never ends
        HandOver::Receipt expected;
        QString leftInValue;
    };
    const Case cases[] = {
        {"taken at a tick",
         [&](int n) {
             if (n == 2) {
                 EXPECT_EQ(running.take(), mine);
             }
         },
         0, HandOver::Receipt::Taken, QString()},
        {"taken, then another start's",
         [&](int n) {
             if (n == 1) {
                 EXPECT_EQ(running.take(), mine);
                 EXPECT_TRUE(HandOver(store).give(other, 0ms));
             }
         },
         0, HandOver::Receipt::Taken, other},
        {"instance ended first", [](int) {}, 3, HandOver::Receipt::InstanceEnded, QString()},
        {"never taken", [](int) {}, 0, HandOver::Receipt::NotTaken, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int pauses = 0;
        int looks = 0;
        HandOver second(store, [&] { c.meanwhile(++pauses); });
        ASSERT_TRUE(second.give(mine, 0ms));
        const auto ended = [&] { return ++looks == c.instanceEndsAtLook; };
        EXPECT_EQ(second.confirm(mine, ended, 200ms), c.expected);
        EXPECT_EQ(running.take(), c.leftInValue);
    }
    // Nothing to receive: an empty command line asks for nothing.
    ASSERT_TRUE(HandOver(store).give(QString(), 0ms));
    EXPECT_EQ(HandOver(store).confirm(
                  QString(), [] { return false; }, 0ms),
              HandOver::Receipt::Taken);
}

TEST(HandOverBurst, EveryCommandLineOfABurstArrivesOnce)
{
    TestDirs dirs;
    constexpr int kStarts = 8;
    std::vector<std::thread> starts;
    std::vector<int> given(kStarts, -1);
    for (int n = 0; n < kStarts; ++n) {
        starts.emplace_back([&dirs, &given, n] {
            StoreBackend backend(dirs.store());
            SettingsStore store(backend, {});
            given[n] = HandOver(store).give(QStringLiteral("start %1").arg(n), 30s);
        });
    }

    StoreBackend backend(dirs.store());
    SettingsStore store(backend, {});
    HandOver running(store);
    QStringList taken;
    QElapsedTimer clock;
    clock.start();
    while (taken.size() < kStarts && clock.elapsed() < 40000) {
        const QString handed = running.take();
        if (handed.isEmpty())
            QThread::msleep(5);
        else
            taken << handed;
    }
    for (std::thread &start : starts)
        start.join();

    EXPECT_EQ(std::count(given.begin(), given.end(), 1), kStarts);
    QStringList expected;
    for (int n = 0; n < kStarts; ++n)
        expected << QStringLiteral("start %1").arg(n);
    taken.sort();
    EXPECT_EQ(taken, expected) << "left in the store: "
                               << store.ReadLongText(R, kNewUrl).toStdString();
}

} // namespace
