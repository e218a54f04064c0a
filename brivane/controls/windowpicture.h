#pragma once
// A copy of a rectangle of what a window shows, or of the screen.
//
// The flat buttons of the old desktop copied the desktop behind them to look
// transparent. A Qt widget is transparent over its parent by itself, and a
// Qt window has no non-client area of its own (its frame belongs to the
// window manager), so what is left to do is copying what a widget paints,
// children included, or, for no widget, what the screen shows. True-colour
// pixmaps need no palette.

#include <QPixmap>
#include <QRect>

class QWidget;

// `area` is in the widget's coordinates, or in screen coordinates when
// `window` is null. Gives a null pixmap when nothing can be copied: an empty
// area, an area wholly outside the widget, no screen there, or a platform
// that does not let programs read the screen.
QPixmap CaptureWindowPicture(QWidget *window, const QRect &area);
