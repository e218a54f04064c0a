// The typed-address history in the store: what a record leaves behind, what
// the start-up read gives, and clearing.

#include "brivane/controls/typedurlhistory.h"
#include "tests/support/casename.h"
#include "tests/unit/controls/addressstorefixture.h"

#include <ostream>

namespace {

struct RecordCase
{
    const char *name;
    QList<NamedText> before; // the key's values in first-written order
    QString submitted;
    QStringList list; // the list after the record, newest first
};

void PrintTo(const RecordCase &c, std::ostream *os)
{
    *os << c.name;
}

// Returns a copy with every occurrence of the text removed.
QStringList withOut(QStringList texts, const QString &text)
{
    texts.removeAll(text);
    return texts;
}

// Longer than the store's ordinary 254-byte read.
const QString kLong = QString(300, QLatin1Char('l'));

// Worked example: FullListDropsOldest stores e1..e25 and records "new", leaving "new" then
// e1..e24, because a record reads 24 positions to leave room for the new entry. In
// SkippedEntriesStillCountTowardsTheReadLimit the empty url1 uses up one of those 24 positions, so
// only e1..e23 survive. ResubmittingInFullListAlsoDropsOldest moves e5 to the top and still drops
// e25, giving 24 entries.
const RecordCase kRecordCases[] = {
    {"FirstEntryInEmptyKey", {}, "http://a.com/", {"http://a.com/"}},
    {"NewestFirst",
     typedValues({"http://b.com/", "http://c.com/"}),
     "http://a.com/",
     {"http://a.com/", "http://b.com/", "http://c.com/"}},
    {"HostAndPathLowered",
     {},
     "HTTP://Example.COM/Some/Path?Q=X",
     {"http://example.com/some/path?q=x"}},
    {"ListedAddressMovesToTop", typedValues({"a", "b", "c"}), "c", {"c", "a", "b"}},
    {"ListedAddressInCapitalsMovesToTop", typedValues({"a", "b"}), "B", {"b", "a"}},
    {"StoredEntryInOtherCaseStays",
     typedValues({"HTTP://X.COM/", "b"}),
     "http://x.com/",
     {"http://x.com/", "HTTP://X.COM/", "b"}},
    {"FullListDropsOldest", typedValues(numbered(25)), "new", QStringList{"new"} + numbered(24)},
    {"ResubmittingInFullListAlsoDropsOldest", typedValues(numbered(25)), "e5",
     QStringList{"e5"} + withOut(numbered(24), "e5")},
    {"EmptyAddressIsRecordedEmpty", typedValues({"a", "b"}), "", {"", "a", "b"}},
    {"EmptyEntriesAreSkipped", typedValues({"", "a", "", "b"}), "c", {"c", "a", "b"}},
    {"FailureMarkerTextIsSkipped", typedValues({"Error", "a"}), "c", {"c", "a"}},
    {"LongEntryIsKept", typedValues({kLong, "a"}), "c", {"c", kLong, "a"}},
    {"SkippedEntriesStillCountTowardsTheReadLimit", typedValues(QStringList{""} + numbered(24)),
     "new", QStringList{"new"} + numbered(23)},
    {"ValuesAreTakenByPositionNotName", {{"Other", "x"}, {"url1", "a"}}, "b", {"b", "x", "a"}},
};

class TypedUrlRecordTest : public AddressStoreFixture,
                           public ::testing::WithParamInterface<RecordCase>
{
};

TEST_P(TypedUrlRecordTest, LeavesListAndAllValues)
{
    const RecordCase &c = GetParam();
    // The key is filled before the history object is made, and record then reads it.
    storeTyped(c.before);
    TypedUrlHistory history(store);

    EXPECT_EQ(history.record(c.submitted), c.list);
    // Every position after the new list must be empty, so any value left over from the old list
    // fails the check.
    EXPECT_EQ(storedTyped(), padded(c.list));
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedUrlRecordTest, ::testing::ValuesIn(kRecordCases), CaseName());

class TypedUrlHistoryTest : public AddressStoreFixture
{
protected:
    TypedUrlHistory history{store};
};

// record still returns the new list but must not create the key.
TEST_F(TypedUrlHistoryTest, RecordIntoMissingKeyStoresNothing)
{
    store.DeleteKey(Settings::TypedUrlsKey);

    EXPECT_EQ(history.record(QStringLiteral("a")), QStringList{"a"});
    EXPECT_FALSE(typedKeyExists());
}

TEST_F(TypedUrlHistoryTest, LoadCreatesMissingKey)
{
    store.DeleteKey(Settings::TypedUrlsKey);

    // Unlike record, load creates the key when it is missing.
    EXPECT_TRUE(history.load().isEmpty());
    EXPECT_TRUE(typedKeyExists());
}

TEST_F(TypedUrlHistoryTest, LoadKeepsOrderAndDuplicatesAndSkipsEmptyAndUnreadable)
{
    // "Other" is not a urlN name, yet it is still read, after the six positional values.
    storeTyped(typedValues({"a", "", "a", "Error", kLong, "b"}) << NamedText("Other", "c"));

    // Duplicates survive a load, "" and "Error" are left out, and the 300-character text comes
    // back whole.
    EXPECT_EQ(history.load(), (QStringList{"a", "a", kLong, "b", "c"}));
}

TEST_F(TypedUrlHistoryTest, LoadReadsTwentyFivePositions)
{
    // url26 and url27 lie beyond the 25 positions that load reads.
    storeTypedList(numbered(27));

    EXPECT_EQ(history.load(), numbered(25));
}

TEST_F(TypedUrlHistoryTest, EntriesDoNotCreateTheKey)
{
    store.DeleteKey(Settings::TypedUrlsKey);

    EXPECT_TRUE(history.entries().isEmpty());
    EXPECT_FALSE(typedKeyExists());
}

TEST_F(TypedUrlHistoryTest, ClearEmptiesTheKeyAndTheNextRecordStandsAlone)
{
    storeTypedList(numbered(25));

    // clear keeps the key but removes its values, so the next record starts from nothing and
    // stores "next" lowercased.
    history.clear();
    EXPECT_TRUE(typedKeyExists());
    EXPECT_TRUE(history.entries().isEmpty());

    EXPECT_EQ(history.record(QStringLiteral("Next")), QStringList{"next"});
    EXPECT_EQ(storedTyped(), padded({"next"}));
}

TEST_F(TypedUrlHistoryTest, RecordsReadBackInTheirOrder)
{
    history.load();
    // The repeated "two" moves to the top instead of appearing twice.
    for (const char *address : {"one", "two", "three", "two"})
        history.record(QString::fromLatin1(address));

    EXPECT_EQ(history.load(), (QStringList{"two", "three", "one"}));
}

} // namespace
