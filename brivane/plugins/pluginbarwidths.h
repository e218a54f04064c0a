#pragma once
// The plug-in bar's widths while it opens and closes, in twips. Opening
// grows from 2 in steps of 500 up to the remembered width, stopping early
// after a step wider than the window less 1000; it ends at the remembered
// width kept between 1000 and the window less 1000 (1000 winning in a very
// narrow window). Closing shrinks from the current width in steps of 500
// while the width stays at or above 0.

#include <QList>

namespace PlugInBarWidths {

constexpr int kStep = 500;
constexpr int kFirstStep = 2;
constexpr int kEdge = 1000;

QList<int> openingSteps(int rememberedWidth, int windowWidth);
int openedWidth(int rememberedWidth, int windowWidth);
QList<int> closingSteps(int currentWidth);

} // namespace PlugInBarWidths
