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
