/*
 * Checks TabWidthRule in three parts. The first is integer division rounded half to even. The
 * second is the fixed tab width in twips that shares a client width among tabs for each TabStyle.
 * The third is conversion between pixels and twips. Two tables drive the first two parts, with
 * PrintTo giving readable case labels.
 */
#include "brivane/window/tabs/tabwidthrule.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>

namespace {

struct RoundCase
{
    int numerator;
    int denominator;
    int expected;
};

void PrintTo(const RoundCase &c, std::ostream *os)
{
    *os << c.numerator << "/" << c.denominator;
}

class RoundHalfToEven : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundHalfToEven, Rounds)
{
    const RoundCase &c = GetParam();
    EXPECT_EQ(TabWidthRule::roundHalfToEven(c.numerator, c.denominator), c.expected)
        << c.numerator << "/" << c.denominator;
}

// Each quotient is rounded to the nearest integer, halves going to the even neighbour. So 3/2
// gives 2, 5/2 gives 2 and 9/4 = 2.25 gives 2. For negatives, -5/2 gives -2, -7/2 gives -4 and
// -11/4 = -2.75 gives -3.
INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfToEven,
                         ::testing::Values(RoundCase{1, 2, 0}, RoundCase{3, 2, 2},
                                           RoundCase{5, 2, 2}, RoundCase{7, 2, 4},
                                           RoundCase{10, 4, 2}, RoundCase{14, 4, 4},
                                           RoundCase{9, 4, 2}, RoundCase{11, 4, 3},
                                           RoundCase{12, 4, 3}, RoundCase{0, 3, 0},
                                           RoundCase{-5, 2, -2}, RoundCase{-7, 2, -4},
                                           RoundCase{-11, 4, -3}));

struct WidthCase
{
    int clientTwips;
    int tabs;
    TabStyle style;
    // Empty when no width can be given, as for zero tabs.
    std::optional<int> expected;
};

void PrintTo(const WidthCase &c, std::ostream *os)
{
    *os << c.clientTwips << " twips, " << c.tabs << " tabs, style " << static_cast<int>(c.style);
}

class FixedWidth : public ::testing::TestWithParam<WidthCase>
{
};

TEST_P(FixedWidth, SharesTheClientWidth)
{
    const WidthCase &c = GetParam();
    EXPECT_EQ(TabWidthRule::fixedWidthTwips(c.clientTwips, c.tabs, c.style), c.expected)
        << c.clientTwips << " twips, " << c.tabs << " tabs";
}

// Each tab's share is rounded first and then reduced according to the style. For 9000 / 3 = 3000,
// that gives 2980 for Tabs, 2900 for Buttons and 2800 for FlatButtons. The result is not clamped,
// so 100 twips for one flat button gives -100.
INSTANTIATE_TEST_SUITE_P(Cases, FixedWidth,
                         ::testing::Values(WidthCase{9000, 3, TabStyle::Tabs, 2980},
                                           WidthCase{9000, 3, TabStyle::Buttons, 2900},
                                           WidthCase{9000, 3, TabStyle::FlatButtons, 2800},
                                           // 4500.5 and 4501.5: halves go to the even neighbour
                                           WidthCase{9001, 2, TabStyle::Tabs, 4480},
                                           WidthCase{9003, 2, TabStyle::Tabs, 4482},
                                           WidthCase{9002, 3, TabStyle::Tabs, 2981}, // 3000.67
                                           WidthCase{100, 1, TabStyle::FlatButtons, -100},
                                           WidthCase{9000, 0, TabStyle::Tabs, std::nullopt}));

// The pairs show 15 twips per pixel, with rounding to the nearest pixel: 2980 / 15 = 198.67 gives
// 199.
TEST(TabWidthRule, ConvertsBetweenPixelsAndTwips)
{
    EXPECT_EQ(TabWidthRule::twipsFromPixels(100), 1500);
    EXPECT_EQ(TabWidthRule::pixelsFromTwips(1500), 100);
    EXPECT_EQ(TabWidthRule::pixelsFromTwips(2980), 199); // 198.67
    EXPECT_EQ(TabWidthRule::pixelsFromTwips(2227), 148); // 148.47
}

} // namespace
