#include "brivane/window/layout/closebargeometry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The upper button as the close bar places it: 8 pixels down, 22 high.
const QRect kUpper(4, 8, 22, 22);

struct ButtonsCase
{
    int areaHeight;
    int lowerTop;
    bool upperShown;
};

void PrintTo(const ButtonsCase &c, std::ostream *os)
{
    *os << "area " << c.areaHeight << " high";
}

class CloseBarButtons : public ::testing::TestWithParam<ButtonsCase>
{
};

TEST_P(CloseBarButtons, KeepTheLowerButtonAtTheBottomAndHideAnOverlappedUpperOne)
{
    const ButtonsCase &c = GetParam();
    const CloseBarGeometry::Buttons buttons = CloseBarGeometry::buttons(c.areaHeight, 22, kUpper);
    EXPECT_EQ(buttons.lowerTop, c.lowerTop);
    EXPECT_EQ(buttons.upperShown, c.upperShown);
}

// The lower button's top is the area's height less its 22 less 60 twips (4).
INSTANTIATE_TEST_SUITE_P(Heights, CloseBarButtons,
                         ::testing::Values(ButtonsCase{100, 74, true},
                                           // touching the upper button's bottom edge is allowed
                                           ButtonsCase{56, 30, true}, ButtonsCase{55, 29, false},
                                           // one row of tool bands: 35 + 90 twips
                                           ButtonsCase{41, 15, false},
                                           ButtonsCase{10, -16, false}));

TEST(CloseBarGeometry, HeightForBothIsTheLeastThatShowsTheUpperButton)
{
    const int height = CloseBarGeometry::heightForBoth(22, kUpper);
    EXPECT_TRUE(CloseBarGeometry::buttons(height, 22, kUpper).upperShown);
    EXPECT_FALSE(CloseBarGeometry::buttons(height - 1, 22, kUpper).upperShown);
}

TEST(CloseBarGeometry, PlacesTheAreaAtTheRightEdgeAndTheRebarUnderIt)
{
    // 90 twips are 6 pixels; the top and width are kept
    EXPECT_EQ(CloseBarGeometry::areaRect(900, 63, QRect(10, 3, 30, 5)), QRect(870, 3, 30, 69));
    // 20 twips round to 1 pixel
    EXPECT_EQ(CloseBarGeometry::rebarWidth(870), 871);
    // 30 and 120 twips from the left and top, 60 and 150 twips less wide and high
    EXPECT_EQ(CloseBarGeometry::pictureRect(QSize(30, 69)), QRect(2, 8, 26, 59));
}

} // namespace
