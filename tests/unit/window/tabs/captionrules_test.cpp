/*
 * Checks the caption rules for tabs and for the main window. Each TabCaptionCase pairs a
 * TitleChange, built by change() from UTF-8 literals, with the caption tabCaption should give. The
 * case name also becomes the test name. Plain tests then cover the caption prefix at start and
 * after options are saved, the tab tooltip and the window caption.
 */
#include "brivane/window/tabs/captionrules.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>

namespace {

// One row of the table: its name labels the generated test, and expected is the exact caption for
// change.
struct TabCaptionCase
{
    const char *name;
    CaptionRules::TitleChange change;
    QString expected;
};

// Lets gtest print a failing case by its name instead of raw bytes.
void PrintTo(const TabCaptionCase &c, std::ostream *os)
{
    *os << c.name;
}

class TabCaption : public ::testing::TestWithParam<TabCaptionCase>
{
};

TEST_P(TabCaption, FollowsTheTitle)
{
    // Both sides are turned into std::string so gtest can print them when they differ.
    EXPECT_EQ(CaptionRules::tabCaption(GetParam().change).toStdString(),
              GetParam().expected.toStdString());
}

// Fields go in declaration order: caption, title, event text, url, autoAdjust, length. A swap of
// two string arguments would still compile.
CaptionRules::TitleChange change(const char *caption, const char *title, const char *eventText,
                                 const char *url, bool autoAdjust, int length)
{
    return CaptionRules::TitleChange{QString::fromUtf8(caption),
                                     QString::fromUtf8(title),
                                     QString::fromUtf8(eventText),
                                     QString::fromUtf8(url),
                                     autoAdjust,
                                     length};
}

const char *const kUrl = "http://example.org/page";

// Traces with length 10: eleven characters keep the first ten and gain "..", while exactly ten
// stay whole. The dots follow the event text. A 13-character title with event text "tiny" is cut
// to ten with no dots, and "abc" with 13-character event text becomes "abc..". A caption equal to
// the title is kept, and so is one that is already the ten-character cut plus "..". Length 0 gives
// just "..", and a negative length leaves the caption as it was. Case names must be unique and use
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabCaption,
    ::testing::Values(
        TabCaptionCase{"AutoFullTitle",
                       change(" blank  ", "A rather long page title", "A rather long page title",
                              kUrl, true, 10),
                       QStringLiteral("A rather long page title")},
        TabCaptionCase{"AutoEmptyTitleShowsAddress", change(" blank  ", "", "", kUrl, true, 10),
                       QStringLiteral("http://example.org/page")},
        TabCaptionCase{"ExactlyNCharacters",
                       change(" blank  ", "0123456789", "0123456789", kUrl, false, 10),
                       QStringLiteral("0123456789")},
        TabCaptionCase{"OneMoreThanN",
                       change(" blank  ", "0123456789A", "0123456789A", kUrl, false, 10),
                       QStringLiteral("0123456789..")},
        TabCaptionCase{"ShortTitle", change(" blank  ", "Short", "Short", kUrl, false, 10),
                       QStringLiteral("Short")},
        // the dots depend on the event's text, not on the view's title
        TabCaptionCase{"LongTitleShortEventText",
                       change(" blank  ", "0123456789ABC", "tiny", kUrl, false, 10),
                       QStringLiteral("0123456789")},
        TabCaptionCase{"ShortTitleLongEventText",
                       change(" blank  ", "abc", "0123456789ABC", kUrl, false, 10),
                       QStringLiteral("abc..")},
        TabCaptionCase{"TitleEqualToCaptionKeepsIt",
                       change("Short", "Short", "0123456789ABC", kUrl, false, 10),
                       QStringLiteral("Short")},
        TabCaptionCase{"AlreadyCutCaptionKept",
                       change("0123456789..", "0123456789ABC", "tiny", kUrl, false, 10),
                       QStringLiteral("0123456789..")},
        // an empty title: the address cut to n with ".." whatever its length
        TabCaptionCase{"EmptyTitleLongAddress", change(" blank  ", "", "", kUrl, false, 10),
                       QStringLiteral("http://exa..")},
        TabCaptionCase{"EmptyTitleShortAddress", change(" blank  ", "", "", "a.b", false, 10),
                       QStringLiteral("a.b..")},
        TabCaptionCase{"EmptyTitleNoAddress", change(" blank  ", "", "", "", false, 10),
                       QStringLiteral("..")},
        TabCaptionCase{"LengthZero", change(" blank  ", "abc", "abc", kUrl, false, 0),
                       QStringLiteral("..")},
        TabCaptionCase{"NegativeLengthChangesNothing",
                       change(" blank  ", "abc", "abc", kUrl, false, -1),
                       QStringLiteral(" blank  ")},
        TabCaptionCase{
            "CountsCharactersNotBytes",
            change(" blank  ", "新浪网首页新闻中心", "新浪网首页新闻中心", kUrl, false, 5),
            QStringLiteral("新浪网首页..")}),
    [](const ::testing::TestParamInfo<TabCaptionCase> &param) { return param.param.name; });

// No home name and an empty one give the same prefix, while a name is put in parentheses after the
// fixed stem.
TEST(CaptionPrefix, AtStartFromTile)
{
    EXPECT_EQ(CaptionRules::startCaptionPrefix(std::nullopt), QStringLiteral("Brivane 2001 - "));
    EXPECT_EQ(CaptionRules::startCaptionPrefix(QString()), QStringLiteral("Brivane 2001 - "));
    EXPECT_EQ(CaptionRules::startCaptionPrefix(QStringLiteral("Home")),
              QStringLiteral("Brivane 2001(Home) - "));
}

// The new translated stem replaces whatever the current prefix held, and an empty name drops the
// parentheses.
TEST(CaptionPrefix, AfterOptionsSaved)
{
    const QString current = QStringLiteral("Brivane 2001(Old) - ");
    EXPECT_EQ(CaptionRules::optionsCaptionPrefix(current, QStringLiteral("Brivane 2001"),
                                                 QStringLiteral("Work")),
              QStringLiteral("Brivane 2001(Work) - "));
    EXPECT_EQ(CaptionRules::optionsCaptionPrefix(current, QStringLiteral("浏览器 2001"), QString()),
              QStringLiteral("浏览器 2001 - "));
    // an empty translation leaves the prefix as it was
    EXPECT_EQ(CaptionRules::optionsCaptionPrefix(current, QString(), QStringLiteral("Work")),
              current);
}

// The tooltip keeps its " - " separator even with an empty title, and the window caption is the
// prefix followed directly by the page text.
TEST(CaptionRules, TooltipAndWindowCaption)
{
    EXPECT_EQ(CaptionRules::tabTooltip(QStringLiteral("http://a.b/"), QStringLiteral("Title")),
              QStringLiteral("http://a.b/ - Title"));
    EXPECT_EQ(CaptionRules::tabTooltip(QStringLiteral("about:blank"), QString()),
              QStringLiteral("about:blank - "));
    EXPECT_EQ(
        CaptionRules::windowCaption(QStringLiteral("Brivane 2001 - "), QStringLiteral("Page")),
        QStringLiteral("Brivane 2001 - Page"));
}

} // namespace
