#pragma once
// The main window's stored place and size ("WindowLeft", "WindowTop",
// "WindowWidth", "WindowHeight" in twips, "WindowState" 2 when maximized).
// A value that was damaged or edited by hand must never make the window
// larger than the screen or put its title bar out of reach, so whatever is
// restored is fitted into the screen's available area first.

#include <QRect>

#include <optional>

class Configuration;
class QWidget;

namespace WindowRectangle {

// The stored values, already in pixels; a value that could not be read is missing.
struct Stored
{
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<int> height;
};

// Where the window goes: `current` (frame position, inner size) with the
// stored values applied, then fitted into `available`. Positions are the
// frame's top-left corner, so the title bar stays on the screen.
QRect restored(const Stored &stored, const QRect &current, const QRect &available);

// A rectangle no larger than `available` and wholly inside it, moved as
// little as possible.
QRect fitted(QRect wanted, const QRect &available);

// The window's own place: the frame's top-left corner with the inner size,
// and whether it is maximized (then only that is kept).
struct Placement
{
    QRect place;
    bool maximized = false;
};

} // namespace WindowRectangle

class WindowRectangleStore
{
public:
    explicit WindowRectangleStore(Configuration &configuration);

    // Places the window as stored (a first start centres it on the screen)
    // and maximizes it when it was maximized.
    void restore(QWidget &window);
    // Saves where the window is, or `instead` (where it was before full screen).
    void save(QWidget &window, const std::optional<WindowRectangle::Placement> &instead = {});

private:
    Configuration &m_configuration;
};
