/*
 * Checks ProgressRule, which turns progress and maximum into a percentage rounded half to even, a
 * "N%" text and a white-text flag from 45 upward. picture gives no value when the maximum is below
 * the progress, except that a maximum of 0 with progress 0 or -1 gives 0%. backgroundTabGetsIcon
 * decides from the current view's state and the same ratio rule.
 */
#include "brivane/window/status/progressrule.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PictureCase
{
    int progress;
    int maximum;
    std::optional<ProgressRule::Picture> expected;
};

void PrintTo(const PictureCase &c, std::ostream *out)
{
    *out << c.progress << " of " << c.maximum;
}

// Builds the expected picture, so shows(45, true) is percent 45, text "45%" and white text.
ProgressRule::Picture shows(int percent, bool white)
{
    return {percent, QString::number(percent) + QLatin1Char('%'), white};
}

class ProgressPicturePercent : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P(ProgressPicturePercent, RoundsHalfToEvenAndSwitchesTheTextColourAbove44)
{
    const PictureCase &c = GetParam();
    const std::optional<ProgressRule::Picture> picture =
        ProgressRule::picture(c.progress, c.maximum);
    ASSERT_EQ(picture.has_value(), c.expected.has_value());
    if (picture) {
        EXPECT_EQ(picture->percent, c.expected->percent);
        EXPECT_EQ(picture->text, c.expected->text);
        EXPECT_EQ(picture->whiteText, c.expected->whiteText);
    }
}

// 1 of 8 is 12.5, which rounds to the even 12, and 3 of 8 is 37.5, which rounds to 38. 1 of 200 is
// 0.5, which goes to 0, and 3 of 200 is 1.5, which goes to 2. 2 of 3 is 66.67, which gives 67.
// Progress -1 of 100 gives -1 and the text "-1%".
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressPicturePercent,
    ::testing::Values(PictureCase{0, 100, shows(0, false)}, PictureCase{44, 100, shows(44, false)},
                      PictureCase{45, 100, shows(45, true)},
                      PictureCase{100, 100, shows(100, true)},
                      // 44.5 rounds down to the even 44 and stays black; 45.5 rounds up.
                      PictureCase{89, 200, shows(44, false)}, PictureCase{91, 200, shows(46, true)},
                      PictureCase{1, 8, shows(12, false)}, PictureCase{3, 8, shows(38, false)},
                      PictureCase{1, 200, shows(0, false)}, PictureCase{3, 200, shows(2, false)},
                      PictureCase{2, 3, shows(67, true)}, PictureCase{3, 3, shows(100, true)},
                      // A maximum of 0 gives 0, as long as it is not below the progress.
                      PictureCase{0, 0, shows(0, false)}, PictureCase{-1, 0, shows(0, false)},
                      PictureCase{5, 0, std::nullopt},
                      // A maximum below the progress leaves the picture as it was.
                      PictureCase{101, 100, std::nullopt}, PictureCase{2, 1, std::nullopt},
                      // The end of a load reported to the current view goes through the
                      // same arithmetic.
                      PictureCase{-1, 100, shows(-1, false)}));

struct IconCase
{
    bool currentBusy;
    int progress;
    int maximum;
    bool getsIcon;
};

void PrintTo(const IconCase &c, std::ostream *out)
{
    *out << (c.currentBusy ? "busy, " : "idle, ") << c.progress << " of " << c.maximum;
}

class BackgroundTabIcon : public ::testing::TestWithParam<IconCase>
{
};

TEST_P(BackgroundTabIcon, OnlyWhileTheCurrentViewIsIdleAndTheRatioIsAtMost100)
{
    const IconCase &c = GetParam();
    EXPECT_EQ(ProgressRule::backgroundTabGetsIcon(c.currentBusy, c.progress, c.maximum),
              c.getsIcon);
}

// An idle current view gives the icon whenever the progress does not exceed the maximum, including
// -1 and the case of 5 over a maximum of 0. A busy current view never gives it.
INSTANTIATE_TEST_SUITE_P(
    Table, BackgroundTabIcon,
    ::testing::Values(IconCase{false, 0, 100, true}, IconCase{false, 50, 100, true},
                      IconCase{false, 100, 100, true}, IconCase{false, 101, 100, false},
                      IconCase{false, -1, 100, true}, // end of loading
                      IconCase{false, 5, 0, true},    // maximum 0 counts as 0
                      IconCase{true, 50, 100, false}, IconCase{true, -1, 100, false},
                      IconCase{true, 5, 0, false}));

TEST(ProgressRule, RoundHalfToEven)
{
    // Halves go to the even neighbour on both sides of zero, so -1.5 gives -2, 99.5 gives 100 and
    // 100.5 also gives 100. Values off the half round normally, so -2.6 gives -3.
    const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},
                                            {-0.5, 0},  {-1.5, -2}, {2.4999, 2}, {2.5001, 3},
                                            {-2.6, -3}, {7.0, 7},   {99.5, 100}, {100.5, 100}};
    for (const auto &[value, rounded] : cases)
        EXPECT_EQ(ProgressRule::roundHalfToEven(value), rounded) << value;
}

} // namespace
