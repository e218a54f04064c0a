// The translation entries: which address each one goes to, the separator,
// and the tabs with nothing to translate.

#include "brivane/commands/external/translationservices.h"
#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

// kPage carries its own '?' and two '&' parameters, so every expected address shows the page
// inserted exactly as it is: its trailing '&c=2' sits directly before the service's suffix
// parameters, and the two entry points look no different from the service's own.
constexpr const char *kPage = "http://news.example/a?b=1&c=2";

// One row of the table: an index into TranslationServices, the caption expected for it and the
// full address expected when kPage is translated through that entry.
struct TranslationCase
{
    std::string name;
    // The rows sample only some indices between 0 and 20; index 10 is left out because it is the
    // separator, which has no address.
    int index;
    const char *caption;
    const char *address; // for kPage
};

class TranslationTable : public ::testing::TestWithParam<TranslationCase>
{
};

// Each row checks the caption and the address together. The expected address is wrapped in
// std::optional because address() can return nothing.
TEST_P(TranslationTable, SendsThePageAsItIsBetweenPrefixAndSuffix)
{
    const TranslationCase &c = GetParam();
    EXPECT_EQ(TranslationServices::caption(c.index), c.caption);
    EXPECT_EQ(TranslationServices::address(c.index, QString::fromLatin1(kPage)),
              std::optional<QString>(QString::fromLatin1(c.address)));
}

// The rows cover each shape of address: a prefix and a suffix around the page, as with the lp= and
// wb_lp= entries, and a prefix with nothing after the page, as with the numbered-port entries.
INSTANTIATE_TEST_SUITE_P(
    Entries, TranslationTable,
    ::testing::Values(
        TranslationCase{"EnglishFrench", 0, "English -> French",
                        "http://translate.zendralsoft.com/cb/trans_entry?input_type=url&url="
                        "http://news.example/a?b=1&c=2&lp=en_fr&lo=en&t=jj9_xxx_trans"},
        TranslationCase{"EnglishSpanish", 4, "English -> Spanish",
                        "http://translate.zendralsoft.com/cb/trans_entry?input_type=url&url="
                        "http://news.example/a?b=1&c=2&lp=en_sp&lo=en&t=jj9_xxx_trans"},
        TranslationCase{"EnglishRussian", 5, "English -> Russian",
                        "http://xlate.zendralsoft.com/scripts/prexlatepage.cgi?wb_url="
                        "http://news.example/a?b=1&c=2&wb_lp=enru-ProMT&submit=Russian"},
        TranslationCase{"EnglishChinese", 7, "English -> Chinese",
                        "http://203.0.113.10:1111/*1210http://news.example/a?b=1&c=2"},
        TranslationCase{"EnglishChineseBig5", 8, "English -> Chinese BIG5",
                        "http://203.0.113.10:1112/*1220http://news.example/a?b=1&c=2"},
        TranslationCase{"EnglishChineseReadWorld", 9, "English -> Chinese(ReadWorld)",
                        "http://readworld.zendralsoft.com/?url=http://news.example/a?b=1&c=2"
                        "&mode=DestOnly"},
        TranslationCase{"GermanEnglish", 12, "German -> English",
                        "http://translate.zendralsoft.com/cb/trans_entry?input_type=url&url="
                        "http://news.example/a?b=1&c=2&lp=ge_en&lo=en&t=jj9_xxx_trans"},
        TranslationCase{"RussianEnglish", 16, "Russian -> English",
                        "http://xlate.zendralsoft.com/scripts/prexlatepage.cgi?wb_url="
                        "http://news.example/a?b=1&c=2&wb_lp=ruen-ProMT&submit=English"},
        TranslationCase{"JapaneseEnglish", 17, "Japanese -> English",
                        "http://xlate.zendralsoft.com/scripts/xlatepage.cgi?wb_url="
                        "http://news.example/a?b=1&c=2&wb_lp=jaen-ATL"},
        TranslationCase{"ChineseEnglish", 18, "Chinese -> English",
                        "http://203.0.113.10:2222/*1210http://news.example/a?b=1&c=2"},
        TranslationCase{"ChineseBig5English", 19, "Chinese BIG5 -> English",
                        "http://203.0.113.10:2223/*1220http://news.example/a?b=1&c=2"},
        TranslationCase{"JapaneseChinese", 20, "Japanese -> Chinese",
                        "http://203.0.113.10:1121/*0210http://news.example/a?b=1&c=2"}),
    CaseName{});

// Walks every index below kCount. Each entry must have a caption, including the separator, and
// exactly one entry may be the separator.
TEST(TranslationServices, TwentyOneEntriesWithOneSeparator)
{
    int separators = 0;
    for (int i = 0; i < TranslationServices::kCount; ++i) {
        EXPECT_FALSE(TranslationServices::caption(i).isEmpty()) << i;
        separators += TranslationServices::isSeparator(i) ? 1 : 0;
    }
    EXPECT_EQ(separators, 1);
    EXPECT_TRUE(TranslationServices::isSeparator(10));
    // One past the last entry gives an empty caption rather than an error.
    EXPECT_TRUE(TranslationServices::caption(TranslationServices::kCount).isEmpty());
}

// address() gives nothing in several cases: the separator at index 10, an index below 0, index 21
// (which equals kCount) and a tab whose page has nothing to translate.
TEST(TranslationServices, NothingForTheSeparatorOutsideTheTableOrWithoutAPage)
{
    const QString page = QString::fromLatin1(kPage);
    EXPECT_EQ(TranslationServices::address(10, page), std::nullopt);
    EXPECT_EQ(TranslationServices::address(-1, page), std::nullopt);
    EXPECT_EQ(TranslationServices::address(21, page), std::nullopt);
    // A null page and about:blank both count as nothing to translate, even for entry 0, which has
    // an address.
    EXPECT_EQ(TranslationServices::address(0, QString()), std::nullopt);
    EXPECT_EQ(TranslationServices::address(0, QStringLiteral("about:blank")), std::nullopt);
}

} // namespace
