/*
 * Checks TabRowLayout::arrange. It takes each tab's preferred width and options for available
 * width, multi-row mode, an optional fixed width and spacing. It gives a row count and a Place of
 * row, x and width per tab. The test compares both against each LayoutCase.
 */
#include "brivane/window/tabs/tabrowlayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using Place = TabRowLayout::Place;

// Lets gtest print a Place in failure messages. It is kept outside the unnamed namespace because
// argument-dependent lookup ignores using-directives and must find it beside Place.
void PrintTo(const Place &place, std::ostream *os)
{
    *os << "{row " << place.row << ", x " << place.x << ", w " << place.width << "}";
}

namespace {

struct LayoutCase
{
    const char *name;
    QList<int> widths;
    TabRowLayout::Options options;
    int rows;
    QList<Place> places;
};

void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.name;
}

// Builds Options in field order. Without the last two arguments a case has no fixed width and no
// spacing.
TabRowLayout::Options opts(int available, bool multiRow, std::optional<int> fixed = std::nullopt,
                           int spacing = 0)
{
    return TabRowLayout::Options{available, multiRow, fixed, spacing};
}

class RowLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(RowLayout, PlacesTabs)
{
    const LayoutCase &c = GetParam();
    const TabRowLayout::Result result = TabRowLayout::arrange(c.widths, c.options);
    EXPECT_EQ(result.rowCount, c.rows);
    // QList equality also checks order and count, so an extra, missing or reordered place fails.
    EXPECT_EQ(result.places, c.places);
}

// Worked numbers: three 50-wide tabs in 120 put two on row 0, stretched to 60 each, and the third
// alone at 120. With spacing 3 in 70, two 30-wide tabs take 63. The 67 left after the gap splits
// 34 and 33, so the second starts at 37. Three fixed 40-wide tabs need 120 of 100 and share it at
// 33 each. With fixed 93, spacing 3 and 200, each gets (200 - 6) / 3, cut to 64. In one row, the
// 20 keeps its width and the two 100s split the remaining 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowLayout,
    ::testing::Values(
        LayoutCase{"Empty", {}, opts(100, true), 0, {}},
        LayoutCase{"OneRowNotStretched", {30, 40}, opts(100, true), 1, {{0, 0, 30}, {0, 30, 40}}},
        // several rows are justified: every row fills the width
        LayoutCase{"WrapsAndJustifies",
                   {50, 50, 50},
                   opts(120, true),
                   2,
                   {{0, 0, 60}, {0, 60, 60}, {1, 0, 120}}},
        LayoutCase{"WrapsWithSpacing",
                   {30, 30, 30},
                   opts(70, true, std::nullopt, 3),
                   2,
                   {{0, 0, 34}, {0, 37, 33}, {1, 0, 70}}},
        // fixed widths that do not fit share the row instead of wrapping
        LayoutCase{"FixedWidths",
                   {50, 10, 90},
                   opts(100, true, 40),
                   1,
                   {{0, 0, 33}, {0, 33, 33}, {0, 66, 33}}},
        LayoutCase{"FixedWidthsThatFitKeepTheirWidth",
                   {50, 10},
                   opts(100, true, 40),
                   1,
                   {{0, 0, 40}, {0, 40, 40}}},
        // a width worked out for one tab fewer: two tabs, and one more with spacing
        LayoutCase{"FixedWidthForOneTabTwoTabs",
                   {10, 10},
                   opts(600, true, 599),
                   1,
                   {{0, 0, 300}, {0, 300, 300}}},
        LayoutCase{"FixedWidthForTwoTabsThreeTabs",
                   {10, 10, 10},
                   opts(200, true, 93, 3),
                   1,
                   {{0, 0, 64}, {0, 67, 64}, {0, 134, 64}}},
        // only tabs that cannot share a row wrap, at the fixed width, unstretched
        LayoutCase{"FixedWidthsWrapWhenTheyCannotFit",
                   {1, 1, 1},
                   opts(2, true, 2),
                   3,
                   {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}}},
        LayoutCase{"TooWideTabIsCut", {500}, opts(100, true), 1, {{0, 0, 100}}},
        // one row: the widest tabs give way, the narrow keep their width
        LayoutCase{"OneRowSqueezes",
                   {20, 100, 100},
                   opts(120, false),
                   1,
                   {{0, 0, 20}, {0, 20, 50}, {0, 70, 50}}},
        LayoutCase{"OneRowFixedSqueezes",
                   {1, 1, 1},
                   opts(90, false, 40),
                   1,
                   {{0, 0, 30}, {0, 30, 30}, {0, 60, 30}}},
        LayoutCase{"OneRowFits",
                   {50, 50, 50},
                   opts(200, false),
                   1,
                   {{0, 0, 50}, {0, 50, 50}, {0, 100, 50}}}),
    [](const ::testing::TestParamInfo<LayoutCase> &param) { return param.param.name; });

} // namespace
