/*
 * Computes the close bar's rectangles in pixels from twip constants, each converted through
 * TabWidthRule. Every function is pure: sizes go in, geometry comes out, and the widget never
 * stores any of it.
 */
#include "brivane/window/layout/closebargeometry.h"

#include "brivane/window/tabs/tabwidthrule.h"

namespace {

int px(int twips)
{
    return TabWidthRule::pixelsFromTwips(twips);
}

} // namespace

QRect CloseBarGeometry::areaRect(int windowWidth, int rebarHeight, const QRect &area)
{
    // The left edge is chosen so the area's right edge meets the window's; the height is the
    // rebar's plus the extra twips.
    return QRect(windowWidth - area.width(), area.top(), area.width(),
                 rebarHeight + px(kAreaExtraHeightTwips));
}

int CloseBarGeometry::rebarWidth(int areaLeft)
{
    return areaLeft + px(kRebarOverlapTwips);
}

QRect CloseBarGeometry::pictureRect(const QSize &area)
{
    return QRect(px(kPictureLeftTwips), px(kPictureTopTwips),
                 area.width() - px(kPictureWidthLessTwips),
                 area.height() - px(kPictureHeightLessTwips));
}

CloseBarGeometry::Buttons CloseBarGeometry::buttons(int areaHeight, int lowerHeight,
                                                    const QRect &upper)
{
    Buttons result;
    // The lower button ends the gap above the area's bottom; for area height 60 and button height
    // 22 its top is 38 less the gap in pixels.
    result.lowerTop = areaHeight - lowerHeight - px(kLowerButtonGapTwips);
    // The upper button's bottom edge is top + height; the two may touch but not overlap.
    // heightForBoth gives the least area height at which this holds.
    result.upperShown = result.lowerTop >= upper.top() + upper.height();
    return result;
}

int CloseBarGeometry::heightForBoth(int lowerHeight, const QRect &upper)
{
    return upper.top() + upper.height() + lowerHeight + px(kLowerButtonGapTwips);
}
