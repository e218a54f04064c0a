// What start-up tells the user about the store: nothing for a sound store or
// one another process holds locked; the kept copy of a damaged store; a store
// that cannot be written.

#include "brivane/settings/storenotices.h"
#include "tests/unit/settings/storefixture.h"
#include "tests/unit/settings/storeholder.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>

namespace {

// Collects, in order, each message StoreNotices::report passes to its callback for this backend.
QStringList noticesOf(const StoreBackend &backend)
{
    QStringList shown;
    StoreNotices::report(backend, [&shown](const QString &message) { shown << message; });
    return shown;
}

TEST(StoreNoticesTest, SoundStoreSaysNothing)
{
    TestDirs dirs;
    StoreBackend backend(dirs.store());
    EXPECT_EQ(noticesOf(backend), QStringList());
}

TEST(StoreNoticesTest, DamagedStoreNamesItsKeptCopyOnce)
{
    TestDirs dirs;
    QFile damaged(dirs.store());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' are not a store file, so opening the store moves them aside.
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();

    // The lambda scopes the backend so that it is closed before the file is opened again.
    const QString kept = [&] {
        StoreBackend backend(dirs.store());
        const QStringList shown = noticesOf(backend);
        EXPECT_EQ(shown.size(), 1) << shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(backend.rescuedFileName().isEmpty());
        EXPECT_TRUE(shown.value(0).contains(backend.rescuedFileName()));
        EXPECT_TRUE(shown.value(0).contains(QStringLiteral("damaged")));
        return backend.rescuedFileName();
    }();
    EXPECT_TRUE(QFileInfo(kept).isFile());

    // The second open finds the fresh store that the first open made, so it reports nothing and
    // the damage notice appears just once.
    StoreBackend reopened(dirs.store());
    EXPECT_EQ(noticesOf(reopened), QStringList());
}

TEST(StoreNoticesTest, StoreThatCannotBeWrittenIsSaid)
{
    TestDirs dirs;
    // The path runs through a regular file as though it were a folder, so the store cannot be
    // created there, and the notice names this path.
    const QString store = dirs.writeFile(QStringLiteral("blocker"), "a file where a folder goes") +
                          QStringLiteral("/settings.sqlite");
    StoreBackend backend(store);
    const QStringList shown = noticesOf(backend);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(store));
    EXPECT_TRUE(shown.first().contains(QStringLiteral("cannot be written")));
}

TEST(StoreNoticesTest, StoreHeldByAnotherProcessIsNotReported)
{
    TestDirs dirs;
    {
        // Opening and closing once leaves a store file in place for the holder to lock.
        StoreBackend backend(dirs.store());
    }
    StoreHolder holder(dirs.store());
    // In rollback-journal mode the exclusive lock keeps the backend out while it opens, leaving it
    // waiting for the lock; the 20 ms wait keeps the test short.
    ASSERT_TRUE(holder.run("PRAGMA journal_mode=DELETE"));
    holder.hold();
    StoreBackend::Options options;
    options.lockWait = std::chrono::milliseconds(20);
    StoreBackend backend(dirs.store(), options);
    ASSERT_TRUE(backend.isWaitingForLock());
    EXPECT_EQ(noticesOf(backend), QStringList());
    holder.release();
}

} // namespace
