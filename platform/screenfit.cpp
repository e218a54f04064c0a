/*
 * Shrinks a rectangle to fit the area, then clamps its position inside it.
 */
#include "platform/screenfit.h"

#include <algorithm>

namespace ScreenFit {

QRect fitInto(const QRect &window, const QRect &area)
{
    QRect fitted(window.topLeft(), window.size().boundedTo(area.size()));
    // The +1 allows for QRect's inclusive right edge: an 800-wide window at x 1500 in a 1920-wide
    // area at x 0 moves to 1120.
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() - fitted.height() + 1));
    return fitted;
}

QRect centredIn(const QRect &window, const QRect &area)
{
    QRect centred(QPoint(), window.size().boundedTo(area.size()));
    centred.moveCenter(area.center());
    return fitInto(centred, area);
}

} // namespace ScreenFit
