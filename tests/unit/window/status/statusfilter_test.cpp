#include "brivane/window/status/statusfilter.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase
{
    // A UTF-16 literal, so that the non-Latin messages reach QString unchanged through fromUtf16.
    const char16_t *text;
    bool passes;
};

class StatusFilterPasses : public ::testing::TestWithParam<FilterCase>
{
};

TEST_P(StatusFilterPasses, OnlyLoadMessagesAndLinkAddressesPass)
{
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(StatusFilter::passes(text), GetParam().passes) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, StatusFilterPasses,
    ::testing::Values(
        // The engine's own load messages, whatever follows.
        FilterCase{u"完成", true}, FilterCase{u"正在打开网页 http://a.example/", true},
        FilterCase{u"正在", true}, FilterCase{u"已找到站点", true}, FilterCase{u"已", true},
        // Link addresses: single-byte first character, no blank, "http://".
        FilterCase{u"http://a.example/page.html", true},
        FilterCase{u"Shortcut to http://a.example/", true},
        FilterCase{u"mailto:x@a.example?http://", true},
        // Not a link address.
        FilterCase{u" http://a.example/", false}, FilterCase{u"网址 http://a.example/", false},
        FilterCase{u"éhttp://a.example/", false}, FilterCase{u"HTTP://A.EXAMPLE/", false},
        FilterCase{u"https://a.example/", false}, FilterCase{u"http:/a.example/", false},
        // Script texts and messages that only look alike.
        FilterCase{u"Welcome to my home page!", false}, FilterCase{u"欢迎光临", false},
        FilterCase{u"完", false}, FilterCase{u"页面已完成", false}, FilterCase{u" 完成", false},
        FilterCase{u"", false}));

TEST(StatusFilter, StartsOffAndTheMenuEntryTurnsItOver)
{
    StatusFilter filter;
    EXPECT_FALSE(filter.isOn());
    // toggle returns the state it has just switched to.
    EXPECT_TRUE(filter.toggle());
    EXPECT_TRUE(filter.isOn());
    EXPECT_FALSE(filter.toggle());
    EXPECT_FALSE(filter.isOn());
}

TEST(StatusFilter, OffShowsEveryTextWithTheTabNumber)
{
    StatusFilter filter;
    // While the filter is off, every text is shown, empty ones and those with a leading blank
    // included, after "No.", the number and a colon with no blank.
    EXPECT_EQ(filter.shownText(1, QStringLiteral("Welcome to my home page!")),
              QStringLiteral("No.1:Welcome to my home page!"));
    EXPECT_EQ(filter.shownText(12, QString()), QStringLiteral("No.12:"));
    EXPECT_EQ(filter.shownText(3, QStringLiteral(" scrolling")), QStringLiteral("No.3: scrolling"));
}

TEST(StatusFilter, OnShowsWhatPassesAndDropsTheRest)
{
    StatusFilter filter;
    filter.setOn(true);
    // While it is on, passing texts get the same prefix, and both failing and empty texts give no
    // value.
    EXPECT_EQ(filter.shownText(2, QStringLiteral("http://a.example/")),
              QStringLiteral("No.2:http://a.example/"));
    EXPECT_EQ(filter.shownText(2, QStringLiteral(u"完成")), QStringLiteral(u"No.2:完成"));
    EXPECT_EQ(filter.shownText(2, QStringLiteral("Welcome to my home page!")), std::nullopt);
    EXPECT_EQ(filter.shownText(2, QString()), std::nullopt);
}

} // namespace
