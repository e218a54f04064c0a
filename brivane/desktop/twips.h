#pragma once
// Lengths of the desktop companions' windows are given in twips, 15 to a
// pixel at 96 dpi, as the stored places are; widgets work in pixels and
// convert here, rounding to the nearest pixel.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Twips {

inline constexpr int kPerPixel = 15;

QSize pixels(QSize twips);
QPoint pixels(QPoint twips);
QRect pixels(int left, int top, int width, int height);
QPoint fromPixels(QPoint pixels);

} // namespace Twips
