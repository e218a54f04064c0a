// A store that another process holds locked: the window's store waits no more
// than a moment, keeps the writes it could not do (seen by its own reads) and
// does them once the store is free; a store found locked when it was opened
// is opened once it is free; a hand-over gives up when the lock outlasts it.

#include "brivane/settings/handover.h"
#include "tests/unit/settings/storefixture.h"
#include "tests/unit/settings/storeholder.h"

#include <QElapsedTimer>
#include <QThread>

#include <chrono>

using namespace std::chrono_literals;

namespace {

const QString R = kSettingsRoot;
const QString L = kSettingsRoot + QStringLiteral("\\List");

class LockedStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StoreBackend backend(dirs.store());
        SettingsStore store(backend, {});
        store.CreateKey(R);
        store.WriteText(R, QStringLiteral("Home"), QStringLiteral("before"));
    }

    // The window's options, retrying at every call.
    static StoreBackend::Options retryingAtOnce()
    {
        StoreBackend::Options options = StoreBackend::Options::forWindow();
        options.retryInterval = 0ms;
        return options;
    }

    TestDirs dirs;
    StoreHolder holder{dirs.store()};
};

TEST_F(LockedStoreTest, WindowStoreKeepsWritesUnderTheLockAndDoesThemWhenFree)
{
    StoreBackend backend(dirs.store(), StoreBackend::Options::forWindow());
    SettingsStore store(backend, {});
    holder.hold();

    // Thirty writes would have waited five seconds each.
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < 30; ++n)
        store.WriteText(R, QStringLiteral("Count"), QString::number(n));
    store.DeleteKey(L);
    store.CreateKey(L);
    for (const char *entry : {"a=1", "b=2", "a=3"})
        store.WriteText(L, QString::fromLatin1(entry).left(1), QString::fromLatin1(entry).mid(2));
    EXPECT_LT(clock.elapsed(), 2000);

    EXPECT_EQ(store.ReadText(R, QStringLiteral("Count")), QStringLiteral("29"));
    EXPECT_EQ(store.ReadText(L, QStringLiteral("a")), QStringLiteral("3"));
    EXPECT_EQ(store.ReadText(R, QStringLiteral("Home")), QStringLiteral("before"));
    EXPECT_EQ(holder.valueData(QStringLiteral("Count")), "(none)");
    EXPECT_TRUE(backend.hasPendingWrites());

    holder.release();
    QElapsedTimer waited;
    waited.start();
    while (!backend.flushPending() && waited.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_FALSE(backend.hasPendingWrites());
    EXPECT_EQ(holder.valueData(QStringLiteral("Count")), "29");
    EXPECT_EQ(valueNamesOf(store, L), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(holder.valueData(QStringLiteral("a")), "3");
}

TEST_F(LockedStoreTest, KeptWritesAreDoneWhenTheStoreCloses)
{
    {
        StoreBackend backend(dirs.store(), StoreBackend::Options::forWindow());
        SettingsStore store(backend, {});
        holder.hold();
        store.WriteText(R, QStringLiteral("Home"), QStringLiteral("at close"));
        holder.release();
    }
    EXPECT_EQ(holder.valueData(QStringLiteral("Home")), "at close");
}

TEST_F(LockedStoreTest, StoreLockedWhenOpenedIsOpenedOnceFree)
{
    // In rollback-journal mode a held lock keeps readers out as well.
    ASSERT_TRUE(holder.run("PRAGMA journal_mode=DELETE"));
    holder.hold();

    StoreBackend backend(dirs.store(), retryingAtOnce());
    SettingsStore store(backend, {});
    EXPECT_FALSE(backend.isAvailable());
    EXPECT_TRUE(backend.isWaitingForLock());
    EXPECT_EQ(store.ReadText(R, QStringLiteral("Home")), kFailureMarker);
    store.WriteText(R, QStringLiteral("Home"), QStringLiteral("during"));
    EXPECT_EQ(store.ReadText(R, QStringLiteral("Home")), QStringLiteral("during"));

    holder.release();
    EXPECT_TRUE(store.ReadNumber(R, QStringLiteral("Missing")).failed());
    EXPECT_TRUE(backend.isAvailable());
    EXPECT_FALSE(backend.hasPendingWrites());
    EXPECT_EQ(holder.valueData(QStringLiteral("Home")), "during");

    // Opened in WAL mode now: another process's write lock keeps no reader out.
    holder.hold();
    EXPECT_EQ(store.ReadText(R, QStringLiteral("Home")), QStringLiteral("during"));
    holder.release();
}

TEST_F(LockedStoreTest, HandOverGivesUpWhenTheLockOutlastsItsWait)
{
    StoreBackend::Options options;
    options.lockWait = 50ms;
    options.retryInterval = 0ms;
    StoreBackend backend(dirs.store(), options);
    SettingsStore store(backend, {});
    int pauses = 0;
    HandOver second(store, [&] { ++pauses; });

    holder.hold();
    EXPECT_FALSE(second.give(QStringLiteral("file:///late.html"), 300ms));
    EXPECT_GT(pauses, 0);
    holder.release();
    EXPECT_EQ(holder.valueData(QStringLiteral("NewUrl")), "(none)");

    EXPECT_TRUE(second.give(QStringLiteral("file:///late.html"), 0ms));
    EXPECT_EQ(HandOver(store).take(), QStringLiteral("file:///late.html"));
}

} // namespace
