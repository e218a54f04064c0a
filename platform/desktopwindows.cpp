#include "platform/desktopwindows.h"

#include "platform/xcbsupport.h"

#include <QList>

#include <functional>

namespace {

// Windows of the X display the program runs on. Top-level windows are the
// root's children, or their children where a window manager put a frame
// around them; titles are read from _NET_WM_NAME, else WM_NAME, classes from
// the class half of WM_CLASS.
class X11DesktopWindows : public DesktopWindows
{
public:
    explicit X11DesktopWindows(xcb_connection_t *connection) : m_connection(connection) {}

    std::optional<Handle> topLevelTitled(const QString &title) override
    {
        return topLevelWhere([&](const QString &candidate) { return candidate == title; });
    }

    std::optional<Handle> topLevelTitleStartingWith(const QString &prefix) override
    {
        return topLevelWhere(
            [&](const QString &candidate) { return candidate.startsWith(prefix); });
    }

    std::optional<Handle> childOfClass(Handle parent, const QString &className) override
    {
        for (const xcb_window_t child :
             Xcb::children(m_connection, static_cast<xcb_window_t>(parent)))
            if (classOf(child) == className)
                return child;
        return std::nullopt;
    }

    // X11 list views take no caption colour from other programs: nothing to
    // send. No window of the chain is ever found here anyway.
    void clearTextBackground(Handle) override {}

    void raise(Handle handle) override
    {
        const auto window = static_cast<xcb_window_t>(handle);
        if (Xcb::windowManagerRuns(m_connection)) {
            // The manager raises and activates it; as a pager's request it is
            // not refused as focus stealing.
            constexpr uint32_t kFromPager = 2;
            Xcb::askWindowManager(m_connection, window, "_NET_ACTIVE_WINDOW",
                                  {kFromPager, XCB_CURRENT_TIME, 0, 0, 0});
        } else {
            Xcb::stackOnTop(m_connection, window);
        }
    }

private:
    std::optional<Handle> topLevelWhere(const std::function<bool(const QString &)> &matches) const
    {
        for (const xcb_window_t top : Xcb::children(m_connection, Xcb::rootWindow(m_connection))) {
            if (matches(titleOf(top)))
                return top;
            for (const xcb_window_t client : Xcb::children(m_connection, top))
                if (matches(titleOf(client)))
                    return client;
        }
        return std::nullopt;
    }

    QString titleOf(xcb_window_t window) const
    {
        const QByteArray wide =
            Xcb::property(m_connection, window, Xcb::atom(m_connection, "_NET_WM_NAME"),
                          Xcb::atom(m_connection, "UTF8_STRING"));
        if (!wide.isEmpty())
            return QString::fromUtf8(wide);
        return QString::fromLatin1(
            Xcb::property(m_connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
    }

    QString classOf(xcb_window_t window) const
    {
        // Two zero-ended strings: the instance, then the class.
        const QList<QByteArray> parts =
            Xcb::property(m_connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
        return parts.size() > 1 ? QString::fromLatin1(parts.at(1)) : QString();
    }

    xcb_connection_t *m_connection;
};

// No windows of other programs to be seen (no X display: offscreen, Wayland).
class NoDesktopWindows : public DesktopWindows
{
public:
    std::optional<Handle> topLevelTitled(const QString &) override { return std::nullopt; }
    std::optional<Handle> topLevelTitleStartingWith(const QString &) override
    {
        return std::nullopt;
    }
    std::optional<Handle> childOfClass(Handle, const QString &) override { return std::nullopt; }
    void clearTextBackground(Handle) override {}
    void raise(Handle) override {}
};

} // namespace

std::unique_ptr<DesktopWindows> systemDesktopWindows()
{
    if (xcb_connection_t *connection = Xcb::qtConnection())
        return std::make_unique<X11DesktopWindows>(connection);
    return std::make_unique<NoDesktopWindows>();
}
