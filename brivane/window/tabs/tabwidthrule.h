#pragma once
// The arithmetic of fitting tabs to the strip: with automatic widths every tab
// gets the strip's client width divided by the number of tabs, less a margin
// that depends on the look. Lengths are in twips (15 to a pixel at 96 dpi), as
// the rest of the window's layout is.

#include "brivane/window/tabs/tabstyle.h"

#include <optional>

class TabWidthRule
{
public:
    static constexpr int kTwipsPerPixel = 15;

    // The fixed tab width in twips, or std::nullopt for a strip without tabs.
    // The quotient is rounded to the nearest integer, a half to the even one.
    static std::optional<int> fixedWidthTwips(int clientWidthTwips, int tabCount, TabStyle style);

    // What the look takes off each tab's share of the width.
    static int marginTwips(TabStyle style);

    // numerator / denominator rounded to the nearest integer, a half to the
    // even neighbour; denominator must be positive.
    static int roundHalfToEven(int numerator, int denominator);

    static int twipsFromPixels(int pixels) { return pixels * kTwipsPerPixel; }
    static int pixelsFromTwips(int twips) { return roundHalfToEven(twips, kTwipsPerPixel); }
};
