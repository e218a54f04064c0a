// Batches of store changes: all of them reach the file in one transaction, or
// none does: a failure part way (played by a trigger that refuses one value,
// as a full disk would) leaves every value as it was.

#include "tests/unit/settings/storefixture.h"
#include "tests/unit/settings/storeholder.h"

#include <chrono>

using namespace std::chrono_literals;

namespace {

// R is the root key that Count is written under; L is a key beneath it whose value list each batch
// replaces.
const QString R = kSettingsRoot;
const QString L = kSettingsRoot + QStringLiteral("\\List");

class StoreBatchTest : public StoreFixture
{
protected:
    // Each test starts with L holding two text values, Old0 and Old1, written directly rather than
    // through a batch, so a failed batch can be recognised by finding them unchanged.
    void SetUp() override
    {
        store.CreateKey(L);
        for (const char *name : {"Old0", "Old1"})
            store.WriteText(L, QString::fromLatin1(name), QStringLiteral("kept"));
    }

    // Deletes the list and writes it anew with the given value names.
    void rewrite(SettingsStore::Batch &batch, const QStringList &names)
    {
        // The delete is queued first so that the recreated key holds only the given names;
        // ReplacesTheListWhole checks for exactly those names.
        batch.DeleteKey(L);
        batch.CreateKey(L);
        for (const QString &name : names)
            batch.WriteText(L, name, QStringLiteral("new"));
    }
};

TEST_F(StoreBatchTest, ReplacesTheListWhole)
{
    SettingsStore::Batch batch(store);
    rewrite(batch, {QStringLiteral("New0"), QStringLiteral("New1")});
    // The batch touches two keys, L and R, so Commit has to apply the changes under both of them.
    batch.WriteNumber(R, QStringLiteral("Count"), 7);

    EXPECT_TRUE(store.Commit(batch));
    EXPECT_EQ(valueNamesOf(store, L),
              (QStringList{QStringLiteral("New0"), QStringLiteral("New1")}));
    EXPECT_TRUE(store.ReadNumber(R, QStringLiteral("Count")).is(7));
}

TEST_F(StoreBatchTest, AFailurePartWayLeavesEveryValueAsItWas)
{
    // A second connection on the same file adds a trigger that aborts any insert into store_value
    // named New1. The trigger is stored in the file, so the store's own connection meets it part
    // way through the batch.
    StoreHolder other(dirs.store());
    ASSERT_TRUE(other.run("CREATE TRIGGER refuse BEFORE INSERT ON store_value"
                          " WHEN NEW.name = 'New1' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    // Count is committed as 1 before the batch starts, so there is a known earlier value to find
    // after the rollback.
    store.WriteNumber(R, QStringLiteral("Count"), 1);

    SettingsStore::Batch batch(store);
    batch.WriteNumber(R, QStringLiteral("Count"), 2);
    // Count=2, the delete of L and the insert of New0 all come before the refused New1, and every
    // one of them must be undone.
    rewrite(batch, {QStringLiteral("New0"), QStringLiteral("New1"), QStringLiteral("New2")});

    EXPECT_FALSE(store.Commit(batch));
    EXPECT_EQ(valueNamesOf(store, L),
              (QStringList{QStringLiteral("Old0"), QStringLiteral("Old1")}));
    EXPECT_TRUE(store.ReadNumber(R, QStringLiteral("Count")).is(1));
}

TEST_F(StoreBatchTest, AWriteIntoAMissingKeyFailsTheWholeBatch)
{
    SettingsStore::Batch batch(store);
    batch.DeleteKey(L);
    // No earlier step creates the Missing key, so this write fails. The delete of L queued before
    // it is also undone, which leaves L's two values in place.
    batch.WriteText(R + QStringLiteral("\\Missing"), QStringLiteral("Name"), QStringLiteral("x"));

    EXPECT_FALSE(store.Commit(batch));
    EXPECT_EQ(valueNamesOf(store, L).size(), 2);
}

TEST_F(StoreBatchTest, AMalformedPathIsReportedAndNothingIsWritten)
{
    SettingsStore::Batch batch(store);
    rewrite(batch, {QStringLiteral("New0")});
    // This path lacks the HKEY_LOCAL_MACHINE root that the other paths share. Commit fails, the
    // fixture collects exactly one message, and the rewrite queued before it is not applied.
    batch.WriteText(QStringLiteral("Software\\NoRoot"), QStringLiteral("Name"),
                    QStringLiteral("x"));

    EXPECT_FALSE(store.Commit(batch));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(valueNamesOf(store, L),
              (QStringList{QStringLiteral("Old0"), QStringLiteral("Old1")}));
}

TEST(StoreBatchLocked, WithoutKeepingABatchThatMeetsTheLockFailsWhole)
{
    TestDirs dirs;
    // Apart from a 50 ms lock wait these are default options, and with them a batch that meets a
    // held lock is not kept.
    StoreBackend::Options options;
    options.lockWait = 50ms;
    StoreBackend backend(dirs.store(), options);
    SettingsStore store(backend, {});
    store.CreateKey(L);
    store.WriteText(L, QStringLiteral("Old0"), QStringLiteral("kept"));
    StoreHolder holder(dirs.store());
    // hold runs BEGIN EXCLUSIVE on the second connection until release rolls it back.
    holder.hold();

    SettingsStore::Batch batch(store);
    batch.DeleteKey(L);
    batch.CreateKey(L);
    batch.WriteText(L, QStringLiteral("New0"), QStringLiteral("new"));
    EXPECT_FALSE(store.Commit(batch));
    holder.release();

    // After the lock is released, L still holds Old0 alone, so the delete, create and write were
    // all dropped together.
    EXPECT_EQ(valueNamesOf(store, L), QStringList{QStringLiteral("Old0")});
}

TEST(StoreBatchLocked, TheWindowStoreKeepsABatchWholeAndWritesItOnceFree)
{
    TestDirs dirs;
    // The window's options keep a batch that meets the lock, and a retry interval of 0 ms lets
    // every call try again.
    StoreBackend::Options options = StoreBackend::Options::forWindow();
    options.retryInterval = 0ms;
    StoreBackend backend(dirs.store(), options);
    SettingsStore store(backend, {});
    store.CreateKey(L);
    store.WriteText(L, QStringLiteral("Old0"), QStringLiteral("kept"));
    StoreHolder holder(dirs.store());
    holder.hold();

    SettingsStore::Batch batch(store);
    batch.DeleteKey(L);
    batch.CreateKey(L);
    batch.WriteText(L, QStringLiteral("New0"), QStringLiteral("new"));
    // Commit reports success while the file is locked. The batch is kept as pending writes, and
    // the store's own reads already see New0.
    EXPECT_TRUE(store.Commit(batch));
    EXPECT_TRUE(backend.hasPendingWrites());
    EXPECT_EQ(store.ReadText(L, QStringLiteral("New0")), QStringLiteral("new"));
    holder.release();

    // Once the lock is released, flushPending writes the kept batch. A fresh backend on the same
    // file then finds only New0, so the delete and create were written with it.
    EXPECT_TRUE(backend.flushPending());
    StoreBackend fresh(dirs.store());
    SettingsStore reader(fresh, {});
    EXPECT_EQ(valueNamesOf(reader, L), QStringList{QStringLiteral("New0")});
}

} // namespace
