// The plug-in bar's animation widths and their limits, as a table.

#include "brivane/plugins/pluginbarwidths.h"

#include <gtest/gtest.h>

namespace {

TEST(PlugInBarWidths, OpeningStepsAndTheWidthTheyEndAt)
{
    const struct
    {
        int remembered;
        int window;
        QList<int> steps;
        int opened;
    } cases[] = {
        {2760, 9000, {2, 502, 1002, 1502, 2002, 2502}, 2760},
        // Stopped after the first step wider than the window less 1000.
        {4000, 3000, {2, 502, 1002, 1502, 2002}, 2000},
        {4000, 1500, {2, 502}, 1000},
        {2502, 9000, {2, 502, 1002, 1502, 2002, 2502}, 2502},
        // Not a number (0) or a positive stored width negated: no steps, the minimum.
        {0, 9000, {}, 1000},
        {-2760, 9000, {}, 1000},
        {1, 9000, {}, 1000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.remembered << " in " << c.window);
        EXPECT_EQ(PlugInBarWidths::openingSteps(c.remembered, c.window), c.steps);
        EXPECT_EQ(PlugInBarWidths::openedWidth(c.remembered, c.window), c.opened);
    }
}

TEST(PlugInBarWidths, ClosingStepsStayAtOrAboveZero)
{
    EXPECT_EQ(PlugInBarWidths::closingSteps(2760), (QList<int>{2760, 2260, 1760, 1260, 760, 260}));
    EXPECT_EQ(PlugInBarWidths::closingSteps(1000), (QList<int>{1000, 500, 0}));
    EXPECT_EQ(PlugInBarWidths::closingSteps(-40), QList<int>{});
}

} // namespace
