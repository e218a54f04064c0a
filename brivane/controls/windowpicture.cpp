/*
 * Copies a rectangle from a widget with QWidget::grab, or from the screen under the rectangle's
 * top-left corner with QScreen::grabWindow.
 */
#include "brivane/controls/windowpicture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPixmap CaptureWindowPicture(QWidget *window, const QRect &area)
{
    if (area.isEmpty())
        return {};
    if (window) {
        if (!window->rect().intersects(area))
            return {};
        return window->grab(area);
    }
    QScreen *screen = QGuiApplication::screenAt(area.topLeft());
    if (!screen)
        return {};
    // The grab takes coordinates relative to the screen, so the global area is shifted by the
    // screen's origin.
    const QPoint origin = screen->geometry().topLeft();
    return screen->grabWindow(0, area.x() - origin.x(), area.y() - origin.y(), area.width(),
                              area.height());
}
