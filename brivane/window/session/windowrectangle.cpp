/*
 * Turns stored twips into a window rectangle kept inside the screen, and writes the window's
 * rectangle back as twips. restored applies the stored values to the current frame and centres it
 * on a first start; fitted then clamps the size and the position.
 */
#include "brivane/window/session/windowrectangle.h"

#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/window/tabs/tabwidthrule.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowRectangle {

QRect fitted(QRect wanted, const QRect &available)
{
    // With no screen area to fit into, the rectangle is returned unchanged.
    if (available.isEmpty())
        return wanted;
    // The size is clamped first, to at least 1, so the position range below is never empty.
    // Example: area 1920 wide, width 400, left 1800, so left is clamped to 1919 - 400 + 1 = 1520.
    wanted.setWidth(std::clamp(wanted.width(), 1, available.width()));
    wanted.setHeight(std::clamp(wanted.height(), 1, available.height()));
    const int left =
        std::clamp(wanted.left(), available.left(), available.right() - wanted.width() + 1);
    const int top =
        std::clamp(wanted.top(), available.top(), available.bottom() - wanted.height() + 1);
    wanted.moveTo(left, top);
    return wanted;
}

QRect restored(const Stored &stored, const QRect &current, const QRect &available)
{
    QRect frame = current;
    // Placed when either coordinate was read; a missing one keeps the current value. A width or
    // height of zero or less is ignored.
    const bool placed = stored.left || stored.top;
    if (stored.width && *stored.width > 0)
        frame.setWidth(*stored.width);
    if (stored.height && *stored.height > 0)
        frame.setHeight(*stored.height);
    // The size is fitted before centring, so a stored size larger than the screen centres at the
    // screen's size.
    if (!placed && !available.isEmpty()) {
        // A first start: the middle of the screen rather than its corner.
        const QSize size = fitted(frame, available).size();
        frame = QRect(QPoint(), size);
        frame.moveCenter(available.center());
    }
    if (stored.left)
        frame.moveLeft(*stored.left);
    if (stored.top)
        frame.moveTop(*stored.top);
    return fitted(frame, available);
}

} // namespace WindowRectangle

namespace {
constexpr int kMaximized = 2;

QRect availableArea(const QWidget &window)
{
    // Falls back to the primary screen; with no screen at all the empty area makes fitted return
    // the rectangle unchanged.
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}
} // namespace

WindowRectangleStore::WindowRectangleStore(Configuration &configuration)
    : m_configuration(configuration)
{}

void WindowRectangleStore::restore(QWidget &window)
{
    // A failed read becomes missing rather than zero, so restored keeps the window's current
    // value.
    const auto pixels = [this](NumberSetting setting) -> std::optional<int> {
        const NumberRead twips = m_configuration.read(setting);
        if (twips.failed())
            return std::nullopt;
        return TabWidthRule::pixelsFromTwips(*twips.value);
    };
    const WindowRectangle::Stored stored{pixels(Settings::WindowLeft), pixels(Settings::WindowTop),
                                         pixels(Settings::WindowWidth),
                                         pixels(Settings::WindowHeight)};
    const QRect place = WindowRectangle::restored(stored, QRect(window.pos(), window.size()),
                                                  availableArea(window));
    window.move(place.topLeft());
    window.resize(place.size());
    // Maximizing after the normal rectangle is set leaves that rectangle as the one to un-maximize
    // to.
    if (m_configuration.read(Settings::WindowState).is(kMaximized))
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void WindowRectangleStore::save(QWidget &window,
                                const std::optional<WindowRectangle::Placement> &instead)
{
    Configuration &c = m_configuration;
    // When maximized, only WindowState is written, and the stored place and size stay as they
    // were.
    if (instead ? instead->maximized : window.isMaximized()) {
        c.write(Settings::WindowState, kMaximized);
        return;
    }
    // A minimized window is shown normally before its position and size are read.
    if (!instead && window.isMinimized())
        window.showNormal();
    const QRect place = instead ? instead->place : QRect(window.pos(), window.size());
    c.write(Settings::WindowLeft, TabWidthRule::twipsFromPixels(place.x()));
    c.write(Settings::WindowTop, TabWidthRule::twipsFromPixels(place.y()));
    c.write(Settings::WindowWidth, TabWidthRule::twipsFromPixels(place.width()));
    c.write(Settings::WindowHeight, TabWidthRule::twipsFromPixels(place.height()));
    c.write(Settings::WindowState, 0);
}
