#pragma once
// Keeping a window on the screen: a rectangle that is too large for the
// screen's available area shrinks to it, and one that lies partly or wholly
// outside moves in, so its title bar and its edges can be reached.

#include <QRect>

namespace ScreenFit {

// `window` (a frame rectangle) moved and, where needed, shrunk into `area`.
QRect fitInto(const QRect &window, const QRect &area);
// A rectangle of `window`'s size, at most `area`'s, centred in `area`.
QRect centredIn(const QRect &window, const QRect &area);

} // namespace ScreenFit
