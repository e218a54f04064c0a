// The stored blacklist: how much of it loads, the "Enabled" switch, and the
// two ways of writing it back.

#include "brivane/collections/blacklist.h"
#include "brivane/collections/blackliststore.h"
#include "brivane/settings/settingsnames.h"
#include "tests/unit/settings/storefixture.h"

namespace {

class BlacklistStoreTest : public StoreFixture
{
protected:
    BlacklistStoreTest() { store.CreateKey(Settings::BlacklistKey); }

    void storePatterns(int count)
    {
        for (int i = 0; i < count; ++i)
            store.WriteText(Settings::BlacklistKey, BlacklistStore::valueName(i),
                            QStringLiteral("http://p%1/").arg(i, 3, 10, QLatin1Char('0')));
    }
    QString stored(int position)
    {
        return store.ReadText(Settings::BlacklistKey, BlacklistStore::valueName(position));
    }

    BlacklistStore storage{store};
};

TEST_F(BlacklistStoreTest, LoadsAtMost256Patterns)
{
    storePatterns(300);
    const QStringList patterns = storage.readPatterns();
    ASSERT_EQ(patterns.size(), 256);
    EXPECT_EQ(patterns.front(), "http://p000/");
    EXPECT_EQ(patterns.back(), "http://p255/");
}

// Each step cuts the list shorter. An empty URL3 leaves three patterns. The failure marker in URL1
// leaves one. With URL0 deleted, nothing loads even though later values remain. A missing key also
// reads as an empty list.
TEST_F(BlacklistStoreTest, StopsAtTheFirstEmptyOrUnreadableValue)
{
    storePatterns(6);
    store.WriteText(Settings::BlacklistKey, "URL3", "");
    EXPECT_EQ(storage.readPatterns(),
              (QStringList{"http://p000/", "http://p001/", "http://p002/"}));

    // A stored "Error" reads as the failure marker.
    store.WriteText(Settings::BlacklistKey, "URL1", kFailureMarker);
    EXPECT_EQ(storage.readPatterns(), (QStringList{"http://p000/"}));

    store.DeleteValue(Settings::BlacklistKey, "URL0");
    EXPECT_TRUE(storage.readPatterns().isEmpty());

    store.DeleteKey(Settings::BlacklistKey);
    EXPECT_TRUE(storage.readPatterns().isEmpty());
}

// "Add to Blacklist" stores whole addresses; one longer than the store's
// ordinary 254-byte read must neither vanish nor hide the entries after it.
TEST_F(BlacklistStoreTest, LongPatternLoadsWithEveryEntryAfterIt)
{
    // A 17-character prefix plus 300 "x" gives a 317-character pattern, well beyond the 254-byte
    // read.
    const QString longPattern =
        QStringLiteral("http://long.test/") + QString(300, QLatin1Char('x'));
    storage.writePatterns({"*a*", longPattern, "*c*"});

    EXPECT_EQ(storage.readPatterns(), (QStringList{"*a*", longPattern, "*c*"}));
    // LoadBlacklist must also take all three, not only readPatterns.
    Blacklist loaded;
    storage.LoadBlacklist(loaded);
    EXPECT_EQ(loaded.entries().size(), 3);
}

// The stored order, zz before aa, is the reverse of sorted order. "*mm*" is already in the list,
// which shows that loading adds to an existing list instead of replacing it.
TEST_F(BlacklistStoreTest, LoadAddsStoredPatternsInSortedPlaces)
{
    store.WriteText(Settings::BlacklistKey, "URL0", "*zz*");
    store.WriteText(Settings::BlacklistKey, "URL1", "*aa*");
    Blacklist shitList;
    shitList.add("*mm*");

    storage.LoadBlacklist(shitList);

    EXPECT_EQ(shitList.entries(), (QStringList{"*aa*", "*mm*", "*zz*"}));
}

// Only the number 1 turns the list on. Missing, 0 and -1 all read as off. The switch is read again
// on every call, so a change is seen without reloading.
TEST_F(BlacklistStoreTest, EnabledOnlyWhenTheSwitchReadsOneAtThisCall)
{
    EXPECT_FALSE(storage.BlacklistEnabled()); // missing
    store.WriteNumber(Settings::BlacklistKey, "Enabled", 1);
    EXPECT_TRUE(storage.BlacklistEnabled());
    store.WriteNumber(Settings::BlacklistKey, "Enabled", 0);
    EXPECT_FALSE(storage.BlacklistEnabled());
    store.WriteNumber(Settings::BlacklistKey, "Enabled", -1);
    EXPECT_FALSE(storage.BlacklistEnabled());
    store.WriteNumber(Settings::BlacklistKey, "Enabled", 1);
    EXPECT_TRUE(storage.BlacklistEnabled());
}

TEST_F(BlacklistStoreTest, WritePatternsCreatesTheKeyAndLeavesLaterValues)
{
    store.DeleteKey(Settings::BlacklistKey);
    storage.writePatterns({"a", "b"});
    EXPECT_EQ(valueNamesOf(store, Settings::BlacklistKey), (QStringList{"URL0", "URL1"}));

    storePatterns(4);
    storage.writePatterns({"x"});
    EXPECT_EQ(stored(0), "x");
    EXPECT_EQ(stored(3), "http://p003/");
}

// replaceAll empties the key first. URL2 to URL4 and the unrelated "Other" value disappear.
// "Enabled" is then written from the flag as 0 or 1. An empty list with true leaves only
// "Enabled", which then reads as on.
TEST_F(BlacklistStoreTest, ReplaceAllRewritesTheWholeKey)
{
    storePatterns(5);
    store.WriteText(Settings::BlacklistKey, "Other", "kept nowhere");

    storage.replaceAll({"a", "b"}, false);

    EXPECT_EQ(valueNamesOf(store, Settings::BlacklistKey),
              (QStringList{"URL0", "URL1", "Enabled"}));
    EXPECT_EQ(stored(0), "a");
    EXPECT_EQ(stored(1), "b");
    EXPECT_TRUE(store.ReadNumber(Settings::BlacklistKey, "Enabled").is(0));

    storage.replaceAll({}, true);
    EXPECT_EQ(valueNamesOf(store, Settings::BlacklistKey), (QStringList{"Enabled"}));
    EXPECT_TRUE(storage.BlacklistEnabled());
}

} // namespace
