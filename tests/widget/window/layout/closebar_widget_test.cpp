/*
 * Drives a shown CloseBar through its parts' object names, the heights at which each of its two
 * buttons shows, where its picture lies, which signal each click raises and how the picture shows
 * behind the buttons. The fixture shows the bar and waits for it to be exposed, because the
 * visibility and geometry checks need a real window. The height cases run as one parameterized
 * test over a small table.
 */
#include "brivane/window/layout/closebar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

class CloseBarTest : public ::testing::Test
{
protected:
    CloseBarTest()
    {
        bar.show();
        // Without exposure, isVisible and the laid-out geometry would not describe a shown window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }

    CloseBar bar;
};

TEST_F(CloseBarTest, NamesItsParts)
{
    EXPECT_EQ(bar.objectName(), QStringLiteral("QickFram"));
    EXPECT_EQ(bar.findChild<QAbstractButton *>(QStringLiteral("CloseAllButton")),
              bar.closeAllButton());
    EXPECT_EQ(bar.findChild<QAbstractButton *>(QStringLiteral("CloseButton")), bar.closeButton());
    EXPECT_EQ(bar.findChild<QLabel *>(QStringLiteral("Image1")), bar.picture());
    // the size it asks for shows both buttons
    bar.resize(bar.sizeHint());
    EXPECT_TRUE(bar.closeAllButton()->isVisible());
}

// One height to try, and whether the upper button must show at that height.
struct HeightCase
{
    int height;
    bool upperShown;
};

// Names each case by its height in the test output.
void PrintTo(const HeightCase &c, std::ostream *os)
{
    *os << c.height << " high";
}

class CloseBarHeights : public CloseBarTest, public ::testing::WithParamInterface<HeightCase>
{
};

TEST_P(CloseBarHeights, ShowTheLowerButtonAlwaysAndTheUpperWhenBothFit)
{
    const HeightCase &c = GetParam();
    // Only the height varies; the width stays the bar's preferred one.
    bar.resize(bar.sizeHint().width(), c.height);

    const QAbstractButton *lower = bar.closeButton();
    const QAbstractButton *upper = bar.closeAllButton();
    EXPECT_TRUE(lower->isVisible());
    // For a height of 56, bottom() + 1 must be 52, so the lower button's last row is 51.
    EXPECT_EQ(lower->geometry().bottom() + 1, c.height - 4); // 60 twips above the bottom
    // From the cases, the upper button shows at 56 and above; at 55 and below only the lower one
    // fits.
    EXPECT_EQ(upper->isVisible(), c.upperShown);
    if (upper->isVisible()) {
        // When both buttons show, they must not overlap.
        EXPECT_FALSE(upper->geometry().intersects(lower->geometry()));
    }
    // the picture lies behind the buttons, 30/120 twips in, 60/150 twips smaller
    EXPECT_EQ(bar.picture()->geometry(), QRect(2, 8, bar.width() - 4, c.height - 10));
}

INSTANTIATE_TEST_SUITE_P(Heights, CloseBarHeights,
                         ::testing::Values(HeightCase{41, false}, HeightCase{55, false},
                                           HeightCase{56, true}, HeightCase{90, true}));

// Hiding the upper button at a small height is not lasting; it shows again once the bar grows.
TEST_F(CloseBarTest, GrowingAgainShowsTheUpperButtonAgain)
{
    bar.resize(bar.width(), 41);
    EXPECT_FALSE(bar.closeAllButton()->isVisible());
    bar.resize(bar.width(), 80);
    EXPECT_TRUE(bar.closeAllButton()->isVisible());
}

TEST_F(CloseBarTest, ClicksRaiseTheirOwnSignals)
{
    // Tall enough for both buttons to show and take clicks.
    bar.resize(bar.width(), 80);
    QSignalSpy close(&bar, &CloseBar::closeClicked);
    QSignalSpy closeAll(&bar, &CloseBar::closeAllClicked);
    QSignalSpy picture(&bar, &CloseBar::picturePressed);

    QTest::mouseClick(bar.closeButton(), Qt::LeftButton);
    EXPECT_EQ(close.size(), 1);
    EXPECT_EQ(closeAll.size(), 0);
    QTest::mouseClick(bar.closeAllButton(), Qt::LeftButton);
    EXPECT_EQ(close.size(), 1);
    EXPECT_EQ(closeAll.size(), 1);
    EXPECT_EQ(picture.size(), 0);

    // A picture is set first, so the press at (2, 40) lands on the picture label.
    bar.setPicture(QPixmap(8, 8));
    QTest::mousePress(bar.picture(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 40));
    EXPECT_EQ(picture.size(), 1);
    // The picture press raises no button signal; the two counted are the earlier clicks.
    EXPECT_EQ(close.size() + closeAll.size(), 2);
}

TEST_F(CloseBarTest, ButtonsDrawOverThePicture)
{
    bar.resize(bar.sizeHint());
    QPixmap green(40, 80);
    green.fill(Qt::green);
    // Reads the bar's own drawing two pixels inside the close button's top-left corner.
    const auto corner = [this] {
        const QAbstractButton *button = bar.closeButton();
        return bar.grab().toImage().pixelColor(button->geometry().topLeft() + QPoint(2, 2));
    };
    EXPECT_NE(corner(), QColor(Qt::green)) << "no picture yet";
    bar.setPicture(green);
    // Lays the parts out again so the picture label covers the area behind the button.
    bar.layoutParts();
    // The picture's green shows through at the button's corner.
    EXPECT_EQ(corner(), QColor(Qt::green));
    // An empty pixmap takes the picture away again.
    bar.setPicture(QPixmap());
    EXPECT_NE(corner(), QColor(Qt::green));
}

} // namespace
