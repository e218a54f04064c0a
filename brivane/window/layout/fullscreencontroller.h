#pragma once
// Full screen for the main window: frameless over the whole screen, and back
// to exactly the place, size and maximized state it had before.

#include <QRect>

class QWidget;

class FullScreenController
{
public:
    explicit FullScreenController(QWidget &window) : m_window(window) {}

    bool active() const { return m_active; }
    // Switches and returns the new state.
    bool toggle();

private:
    void enter();
    void leave();

    QWidget &m_window;
    bool m_active = false;
    bool m_wasMaximized = false;
    QRect m_normalGeometry;
};
