/*
 * Switches the main window between its normal place and a frameless window covering its screen.
 * enter() records the maximized state and the normal geometry before changing anything, and
 * leave() restores them. The two must therefore alternate, which toggle() ensures through
 * m_active.
 */
#include "brivane/window/layout/fullscreencontroller.h"

#include <QScreen>
#include <QWidget>

bool FullScreenController::toggle()
{
    if (m_active)
        leave();
    else
        enter();
    return m_active;
}

std::optional<WindowRectangle::Placement> FullScreenController::placementBefore() const
{
    if (!m_active)
        return std::nullopt;
    return WindowRectangle::Placement{m_normalPlace, m_wasMaximized};
}

void FullScreenController::enter()
{
    m_wasMaximized = m_window.isMaximized();
    // The window is unmaximized first, so the geometry recorded below is the normal one.
    if (m_wasMaximized)
        m_window.showNormal();
    m_normalGeometry = m_window.geometry();
    m_normalPlace = QRect(m_window.pos(), m_window.size());
    // A frameless window as large as the screen rather than the window
    // manager's full-screen state, which not every session honours.
    m_window.setWindowFlag(Qt::FramelessWindowHint, true);
    const QScreen *screen = m_window.screen();
    // Without a screen the window keeps its current geometry but still turns frameless.
    m_window.setGeometry(screen ? screen->geometry() : m_window.geometry());
    m_active = true;
    // Changing a window flag hides a Qt widget, so each switch ends with show().
    m_window.show();
}

void FullScreenController::leave()
{
    m_window.setWindowFlag(Qt::FramelessWindowHint, false);
    m_active = false;
    m_window.setGeometry(m_normalGeometry);
    m_window.show();
    // Maximizing after the normal geometry is restored keeps that geometry as the one to return to
    // when the window is unmaximized.
    if (m_wasMaximized)
        m_window.showMaximized();
}
