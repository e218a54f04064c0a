#pragma once
// Where the close-bar area and its parts go, in pixels, from the window's
// layout rules written in twips: the area stands at the window's right edge
// and reaches a little below the rebar, the rebar runs a little under the
// area, the picture fills the area less a margin, and the lower button sits
// at the area's bottom. When the lower button would overlap the upper one
// ("close all"), the upper one is hidden.

#include <QRect>
#include <QSize>

class CloseBarGeometry
{
public:
    static constexpr int kAreaExtraHeightTwips = 90;
    static constexpr int kRebarOverlapTwips = 20;
    static constexpr int kLowerButtonGapTwips = 60;
    static constexpr int kPictureLeftTwips = 30;
    static constexpr int kPictureTopTwips = 120;
    static constexpr int kPictureWidthLessTwips = 60;
    static constexpr int kPictureHeightLessTwips = 150;

    // The area moved to the right edge of a window of inner width windowWidth,
    // keeping its top and width, as high as the rebar and a little more.
    static QRect areaRect(int windowWidth, int rebarHeight, const QRect &area);
    // The rebar's width for an area whose left edge is areaLeft.
    static int rebarWidth(int areaLeft);
    // The picture behind the buttons, in the area's coordinates.
    static QRect pictureRect(const QSize &area);

    struct Buttons
    {
        int lowerTop = 0;
        bool upperShown = true;
    };
    // The lower button's top and whether the upper button (at upper, in the
    // area's coordinates) is shown beside it.
    static Buttons buttons(int areaHeight, int lowerHeight, const QRect &upper);
    // The least area height that shows both buttons.
    static int heightForBoth(int lowerHeight, const QRect &upper);
};
