// The in-memory blacklist: its order, and which pop-up addresses it refuses.

#include "brivane/collections/blacklist.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Adds the patterns one at a time in the given order, so the list's own sorting and its handling
// of equal entries decide the final order.
Blacklist listOf(const QStringList &patterns)
{
    Blacklist list;
    for (const QString &pattern : patterns)
        list.add(pattern);
    return list;
}

// Sorting ignores case but keeps both spellings and exact duplicates. "*Ads*" stays ahead of
// "*ads*" because it was added first and a new entry goes after the entries it equals.
TEST(BlacklistTest, KeepsEntriesSortedIgnoringCaseWithDuplicates)
{
    const Blacklist list = listOf({"http://b/", "*Ads*", "http://a/", "*ads*", "http://b/"});

    EXPECT_EQ(list.entries(),
              (QStringList{"*Ads*", "*ads*", "http://a/", "http://b/", "http://b/"}));
}

// The result is the insertion index after every entry equal to the text when case is ignored. "b"
// equals "B" at index 1, so it goes to 2. "A" equals "a" at 0, so it goes to 1. "0" sorts before
// all three and "d" after all three.
TEST(BlacklistTest, SortedPositionGoesAfterEqualEntries)
{
    const QStringList sorted{"a", "B", "c"};
    EXPECT_EQ(Blacklist::sortedPosition(sorted, "b"), 2);
    EXPECT_EQ(Blacklist::sortedPosition(sorted, "A"), 1);
    EXPECT_EQ(Blacklist::sortedPosition(sorted, "0"), 0);
    EXPECT_EQ(Blacklist::sortedPosition(sorted, "d"), 3);
}

struct RefusalCase
{
    const char *name;
    QStringList patterns;
    QString address;
    // std::nullopt means the address is not refused, and MatchesBlacklist must then answer false.
    std::optional<QString> pattern; // the one that refuses it, if any
};

void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.name;
}

class BlacklistRefusal : public testing::TestWithParam<RefusalCase>
{
};

// Both queries run on the same list, so the named pattern and the yes/no answer are checked
// against each other.
TEST_P(BlacklistRefusal, RefusesOnlyPlainWebAddressesThatMatch)
{
    const RefusalCase &c = GetParam();
    const Blacklist list = listOf(c.patterns);
    EXPECT_EQ(list.matchingPattern(c.address), c.pattern);
    EXPECT_EQ(list.MatchesBlacklist(c.address), c.pattern.has_value());
}

const RefusalCase kRefusalCases[] = {
    {"EmptyList", {}, "http://ads.example/", std::nullopt},
    {"LowerCaseLettersInside", {"*ads*"}, "http://x.example/ads/1", QStringLiteral("*ads*")},
    {"CapitalLettersInAddress", {"*ads*"}, "http://x.example/ADS/1", std::nullopt},
    {"CapitalLettersInPattern", {"*ADS*"}, "http://x.example/ads/1", std::nullopt},
    {"SecureSchemeNeverRefused", {"*"}, "https://x.example/", std::nullopt},
    {"CapitalSchemeNeverRefused", {"*"}, "HTTP://x.example/", std::nullopt},
    {"NoSchemeNeverRefused", {"*"}, "about:blank", std::nullopt},
    {"SchemeAnywhereCounts", {"ftp://*"}, "ftp://x/?to=http://y", QStringLiteral("ftp://*")},
    {"FullAddressOnlyItself",
     {"http://a.example/p"},
     "http://a.example/p",
     QStringLiteral("http://a.example/p")},
    {"FullAddressNotLonger", {"http://a.example/p"}, "http://a.example/p2", std::nullopt},
    // An added page address keeps "#" as "a digit": it no longer matches itself.
    {"HashInAddressIsADigit", {"http://a.example/p#top"}, "http://a.example/p#top", std::nullopt},
    {"HashMatchesADigit",
     {"http://a.example/p#"},
     "http://a.example/p7",
     QStringLiteral("http://a.example/p#")},
    {"FirstInListOrderNamed", {"*b*", "*a*"}, "http://ab/", QStringLiteral("*a*")},
    {"UnreadablePatternSkipped", {"*[x", "*x*"}, "http://x/", QStringLiteral("*x*")},
};

// Names each test after the case's name field, for example
// Cases/BlacklistRefusal.RefusesOnlyPlainWebAddressesThatMatch/EmptyList. That is why the names
// must stay letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BlacklistRefusal, testing::ValuesIn(kRefusalCases),
                         [](const testing::TestParamInfo<RefusalCase> &param) {
                             return std::string(param.param.name);
                         });

TEST(BlacklistTest, ClearEmptiesTheList)
{
    Blacklist list = listOf({"*"});
    // Asserted first, so the test cannot pass on a list that never refused anything to begin with.
    ASSERT_TRUE(list.MatchesBlacklist("http://x/"));
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_FALSE(list.MatchesBlacklist("http://x/"));
}

} // namespace
