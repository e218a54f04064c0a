/*
 * Checks TabRowLayout::arrange, which takes tab widths and options (available width, multi-row
 * flag, optional fixed width and spacing) and returns the row count and a row, x and width for
 * each tab. In multi-row mode tabs wrap, and when there are several rows every row is stretched to
 * the full width. In one-row mode an overfull row is squeezed instead.
 */
#include "brivane/window/tabrowlayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using Place = TabRowLayout::Place;

// Lets a failed comparison of places print each tab's row, x and width.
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

// Fills the options in field order, with no fixed width and no spacing unless given.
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
    EXPECT_EQ(result.places, c.places);
}

// WrapsAndJustifies fits 50+50 into 120, widens both tabs to 60 and stretches the lone third tab
// to 120. WrapsWithSpacing leaves 70-3=67 for two tabs, which gives 34 and 33 with the second at
// 34+3=37. A fixed 40 overrides the given widths and is never stretched. OneRowSqueezes keeps the
// 20 and splits the remaining 100 between the two wide tabs as 50 and 50. OneRowFixedSqueezes cuts
// three fixed tabs of 40 to 90/3=30 each.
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
        // fixed widths wrap but are not stretched
        LayoutCase{"FixedWidths",
                   {50, 10, 90},
                   opts(100, true, 40),
                   2,
                   {{0, 0, 40}, {0, 40, 40}, {1, 0, 40}}},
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
