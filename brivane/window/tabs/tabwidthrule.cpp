/*
 * Works out automatic tab widths: fixedWidthTwips splits the client width evenly with
 * roundHalfToEven and then subtracts the margin that marginTwips gives for the style.
 */
#include "brivane/window/tabs/tabwidthrule.h"

std::optional<int> TabWidthRule::fixedWidthTwips(int clientWidthTwips, int tabCount, TabStyle style)
{
    if (tabCount <= 0)
        return std::nullopt;
    // Example: 9000 twips over 4 tabs in the Buttons style gives a share of 2250, less 100, so
    // each tab is 2150 twips.
    return roundHalfToEven(clientWidthTwips, tabCount) - marginTwips(style);
}

int TabWidthRule::marginTwips(TabStyle style)
{
    switch (style) {
    case TabStyle::Tabs:
        return 20;
    case TabStyle::Buttons:
        return 100;
    case TabStyle::FlatButtons:
        return 200;
    }
    // Reached only by a number outside the three enumerators, which gets the same margin as Tabs.
    return 20;
}

int TabWidthRule::roundHalfToEven(int numerator, int denominator)
{
    if (numerator < 0)
        return -roundHalfToEven(-numerator, denominator);
    const int quotient = numerator / denominator;
    const int twiceRemainder = 2 * (numerator % denominator);
    // Example: 10/4 gives quotient 2 and twice the remainder is 4, equal to the denominator, and 2
    // is even, so 2 stays; 14/4 gives 3 and rounds up to 4.
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}
