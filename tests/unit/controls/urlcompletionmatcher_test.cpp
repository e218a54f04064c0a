// Which known addresses URL completion offers for a typed beginning.

#include "brivane/controls/urlcompletionmatcher.h"
#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct MatchCase
{
    const char *name;
    QString typed;
    QStringList offered;
};

void PrintTo(const MatchCase &c, std::ostream *os)
{
    *os << c.name;
}

// Holds one address twice and another in capitals. The expected lists offer the duplicate once,
// while the capitalised address counts as a separate one.
const QStringList kKnown = {
    "http://www.example.com/",
    "https://example.org/Docs",
    "ftp://files.example.net/",
    "http://www.example.com/",
    "http://news.site/exa",
    "www.wiki.test/",
    "about:blank",
    "javascript:alert(1)",
    "http://www.examine.test/",
    "HTTP://WWW.EXAMPLE.COM/UPPER",
};

const MatchCase kCases[] = {
    {"NothingTypedOffersNothing", "", {}},
    {"HostAfterSchemeAndWww",
     "exa",
     {"http://www.example.com/", "https://example.org/Docs", "http://www.examine.test/",
      "HTTP://WWW.EXAMPLE.COM/UPPER"}},
    {"WholeAddressBeginning",
     "http://www.exam",
     {"http://www.example.com/", "http://www.examine.test/", "HTTP://WWW.EXAMPLE.COM/UPPER"}},
    {"LetterCaseDoesNotCount", "EXAMPLE.O", {"https://example.org/Docs"}},
    {"WwwWithoutScheme", "wiki", {"www.wiki.test/"}},
    {"WwwItselfMatchesTheWholeAddress", "www.w", {"www.wiki.test/"}},
    {"OtherSchemes", "files", {"ftp://files.example.net/"}},
    {"NoMatchInsideTheAddress", "site/exa", {}},
    {"AddressWithoutDoubleSlash", "about", {"about:blank"}},
    {"ExactTextIsNotOffered", "about:blank", {}},
    {"PathBeyondHost", "example.org/d", {"https://example.org/Docs"}},
};

class UrlCompletionMatcherTest : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(UrlCompletionMatcherTest, Offers)
{
    // The result is compared as a whole list, so it must keep the order of kKnown.
    EXPECT_EQ(UrlCompletionMatcher::matches(GetParam().typed, kKnown), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Cases, UrlCompletionMatcherTest, ::testing::ValuesIn(kCases), CaseName());

} // namespace
