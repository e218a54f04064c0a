/*
 * Works out the plug-in bar's widths in twips: the steps of its opening and closing animations and
 * the width it settles at once open.
 */
#include "brivane/plugins/pluginbarwidths.h"

namespace PlugInBarWidths {

QList<int> openingSteps(int rememberedWidth, int windowWidth)
{
    QList<int> steps;
    // Example: remembered 2500, window 3000 gives 2, 502, 1002, 1502, 2002; the step past 2000 is
    // kept, then the loop stops.
    for (int width = kFirstStep; width <= rememberedWidth; width += kStep) {
        steps.append(width);
        if (width > windowWidth - kEdge)
            break;
    }
    return steps;
}

int openedWidth(int rememberedWidth, int windowWidth)
{
    int width = rememberedWidth;
    if (width > windowWidth - kEdge)
        width = windowWidth - kEdge;
    if (width < kEdge)
        width = kEdge;
    return width;
}

QList<int> closingSteps(int currentWidth)
{
    QList<int> steps;
    for (int width = currentWidth; width >= 0; width -= kStep)
        steps.append(width);
    return steps;
}

} // namespace PlugInBarWidths
