/*
 * Converts window lengths between twips and pixels at 15 twips a pixel. pixels rounds to the
 * nearest pixel, and fromPixels multiplies exactly.
 */
#include "brivane/desktop/twips.h"

namespace Twips {

namespace {
// 7 twips gives 0 and 8 gives 1, since (8 + 7) / 15 is 1. -8 mirrors this to -1.
int toPixels(int twips)
{
    // Halves away from zero.
    return twips >= 0 ? (twips + kPerPixel / 2) / kPerPixel
                      : -((-twips + kPerPixel / 2) / kPerPixel);
}
} // namespace

QSize pixels(QSize twips)
{
    return {toPixels(twips.width()), toPixels(twips.height())};
}

QPoint pixels(QPoint twips)
{
    return {toPixels(twips.x()), toPixels(twips.y())};
}

QRect pixels(int left, int top, int width, int height)
{
    return {pixels(QPoint(left, top)), pixels(QSize(width, height))};
}

QPoint fromPixels(QPoint pixels)
{
    return pixels * kPerPixel;
}

} // namespace Twips
