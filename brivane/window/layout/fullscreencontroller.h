#pragma once
// Full screen for the main window: frameless over the whole screen, and back
// to exactly the place, size and maximized state it had before.

#include "brivane/window/session/windowrectangle.h"

#include <QRect>

#include <optional>

class QWidget;

class FullScreenController
{
public:
    explicit FullScreenController(QWidget &window) : m_window(window) {}

    bool active() const { return m_active; }
    // Switches and returns the new state.
    bool toggle();
    // While in full screen: the window's own place, to keep in its stead.
    std::optional<WindowRectangle::Placement> placementBefore() const;

private:
    void enter();
    void leave();

    QWidget &m_window;
    bool m_active = false;
    bool m_wasMaximized = false;
    QRect m_normalGeometry;
    // The frame's corner with the inner size, as the window's place is kept.
    QRect m_normalPlace;
};
