// The pattern language of the blacklist, one construct at a time, and
// patterns built to make a backtracking matcher take exponential time.

#include "brivane/collections/wildcardpattern.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of a match table. Pattern and text are UTF-8 byte strings that the test turns into
// QString, so rows can hold non-ASCII text, and `matches` is the answer expected for the whole
// text.
struct MatchCase
{
    const char *pattern;
    const char *text;
    bool matches;
};

// Google Test finds this overload by argument-dependent lookup and uses it to name a failing row
// by its pattern and text instead of printing the struct's raw bytes.
void PrintTo(const MatchCase &c, std::ostream *out)
{
    *out << '"' << c.pattern << "\" vs \"" << c.text << '"';
}

// Empty fixture. It only ties the TEST_P below to the INSTANTIATE_TEST_SUITE_P tables that follow.
class WildcardPatternTable : public testing::TestWithParam<MatchCase>
{
};

TEST_P(WildcardPatternTable, MatchesWholeText)
{
    const MatchCase &c = GetParam();
    // Each row builds a new pattern. Converting with fromUtf8 turns a four-byte sequence into two
    // UTF-16 units, which the "?" rows below rely on to show that "?" takes a whole code point.
    EXPECT_EQ(WildcardPattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.text)),
              c.matches);
}

// Matching is anchored at both ends and case-sensitive, and an empty pattern accepts only the
// empty text.
INSTANTIATE_TEST_SUITE_P(
    Literals, WildcardPatternTable,
    testing::Values(MatchCase{"http://a.com/", "http://a.com/", true},
                    MatchCase{"http://a.com/", "http://a.com/x", false}, // whole text only
                    MatchCase{"a.com", "http://a.com", false}, MatchCase{"", "", true},
                    MatchCase{"", "a", false},
                    MatchCase{"a!b]", "a!b]", true}, // "!" and "]" outside a list
                    MatchCase{"ads", "ADS", false}, MatchCase{"ADS", "ads", false}));

// A star takes any run of characters, the empty one included. "*x*x*" against "x" fails because
// the two literal x's need two characters. "*ab" against "aab" passes only if the star takes just
// the first "a".
INSTANTIATE_TEST_SUITE_P(
    Stars, WildcardPatternTable,
    testing::Values(MatchCase{"*", "", true}, MatchCase{"*", "anything at all", true},
                    MatchCase{"a*", "a", true}, MatchCase{"*a", "ba", true},
                    MatchCase{"*a", "ab", false}, MatchCase{"*ads*", "http://x/ads/1", true},
                    MatchCase{"*ads*", "http://x/ADS/1", false},
                    MatchCase{"*ADS*", "http://x/ads/1", false},
                    MatchCase{"a*b*c", "a-b-b-c", true}, MatchCase{"a*b*c", "a-c-b", false},
                    MatchCase{"a**b", "ab", true}, MatchCase{"*x*x*", "x", false},
                    MatchCase{"*ab", "aab", true})); // the star must give back a character

// "?" takes exactly one code point, and "#" takes one ASCII decimal digit and never the "#"
// character itself.
INSTANTIATE_TEST_SUITE_P(
    SingleCharacters, WildcardPatternTable,
    testing::Values(MatchCase{"a?c", "abc", true}, MatchCase{"a?c", "ac", false},
                    MatchCase{"a?c", "abbc", false}, MatchCase{"a#c", "a7c", true},
                    MatchCase{"a#c", "a#c", false}, // "#" is a digit, not itself
                    MatchCase{"a#c", "axc", false}, MatchCase{"##", "09", true},
                    MatchCase{"#", "\xd9\xa3", false}, // an Arabic-Indic digit is no decimal digit
                    MatchCase{"?", "\xf0\x9f\x98\x80", true}, // one code point, two UTF-16 units
                    MatchCase{"??", "\xf0\x9f\x98\x80", false},
                    MatchCase{"?", "\xe4\xb8\xad", true}));

// A "!" at the front negates a list, a "-" at either end is literal, and "*", "?", "#" and "["
// inside a list are plain characters. The rows also fix two odd cases: "[!]" takes any one
// character, while "[]" takes no character at all, so "a[]b" matches "ab".
INSTANTIATE_TEST_SUITE_P(
    Lists, WildcardPatternTable,
    testing::Values(MatchCase{"[abc]", "b", true}, MatchCase{"[abc]", "d", false},
                    MatchCase{"[abc]", "B", false}, MatchCase{"[a-c]x", "bx", true},
                    MatchCase{"[a-c]x", "dx", false}, MatchCase{"[0-9a-f]", "e", true},
                    MatchCase{"[0-9a-f]", "g", false}, MatchCase{"[!abc]", "d", true},
                    MatchCase{"[!abc]", "a", false}, MatchCase{"[!a-c]", "b", false},
                    MatchCase{"[!a-c]", "z", true}, MatchCase{"[-a]", "-", true},
                    MatchCase{"[a-]", "-", true}, MatchCase{"[a-]", "b", false},
                    MatchCase{"[!-]", "-", false}, MatchCase{"[*]", "*", true},
                    MatchCase{"[*]", "x", false}, MatchCase{"[?]", "?", true},
                    MatchCase{"[#]", "#", true}, MatchCase{"[[]", "[", true},
                    MatchCase{"a[!]b", "a!b", true}, MatchCase{"a[!]b", "axb", true},
                    MatchCase{"a[!]b", "ab", false}, MatchCase{"a[]b", "ab", true},
                    MatchCase{"a[]b", "axb", false}, MatchCase{"[a-a]", "a", true},
                    MatchCase{"*[0-9]", "http://a/7", true}));

// A pattern that cannot be read refuses nothing, not even its own text.
INSTANTIATE_TEST_SUITE_P(Unreadable, WildcardPatternTable,
                         testing::Values(MatchCase{"[abc", "[abc", false},
                                         MatchCase{"*[", "x[", false},
                                         MatchCase{"[z-a]", "m", false},
                                         MatchCase{"[z-a]", "[z-a]", false}));

// isValid is false for an unclosed list and for a range whose ends are reversed, such as "[9-0]".
TEST(WildcardPatternTest, ReportsWhetherItCouldBeRead)
{
    EXPECT_TRUE(WildcardPattern(u"*[a-z]#?").isValid());
    EXPECT_FALSE(WildcardPattern(u"*[a-z").isValid());
    EXPECT_FALSE(WildcardPattern(u"[9-0]").isValid());
}

// Thirty star segments against a long address: a naive backtracking matcher
// would try on the order of n^30 ways; these finish at once.
TEST(WildcardPatternTest, HostilePatternsGiveTheRightAnswer)
{
    // 30 segments of "*a" make a 60-character pattern.
    QString stars;
    for (int i = 0; i < 30; ++i)
        stars += QStringLiteral("*a");
    const QString address = QStringLiteral("http://") + QString(5000, QLatin1Char('a'));

    // No "b" appears anywhere, so the final literal can never be placed.
    EXPECT_FALSE(WildcardPattern(stars + QStringLiteral("b")).matches(address));
    // This matches because the last segment's "a" can take the final character of the address.
    EXPECT_TRUE(WildcardPattern(stars).matches(address));
    // The trailing star takes up the appended "b".
    EXPECT_TRUE(WildcardPattern(stars + QLatin1Char('*')).matches(address + QLatin1Char('b')));
    // The 200 "?" fit inside the address, but no "b" follows them.
    EXPECT_FALSE(
        WildcardPattern(QString(200, QLatin1Char('?')) + QStringLiteral("*b")).matches(address));
    // 40 repetitions of "*[a-c]?#" each need a digit, and the all-"a" text has none, so the match
    // must fail.
    QString mixed;
    for (int i = 0; i < 40; ++i)
        mixed += QStringLiteral("*[a-c]?#");
    EXPECT_FALSE(WildcardPattern(mixed).matches(QString(4000, QLatin1Char('a'))));
}

} // namespace
