#include "platform/desktopwindows.h"

#include "platform/xcbsupport.h"

#include <QList>
#include <QStringList>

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
    // Every window is asked about at once, level by level: a desktop with
    // many windows (or a display far away) costs three waits, not three per
    // window.
    std::optional<Handle> topLevelWhere(const std::function<bool(const QString &)> &matches)
    {
        const std::vector<xcb_window_t> tops =
            Xcb::children(m_connection, Xcb::rootWindow(m_connection));
        const std::vector<std::vector<xcb_window_t>> clients = Xcb::children(m_connection, tops);
        // Each frame, then the windows in it.
        std::vector<xcb_window_t> candidates;
        for (std::size_t i = 0; i < tops.size(); ++i) {
            candidates.push_back(tops[i]);
            candidates.insert(candidates.end(), clients[i].begin(), clients[i].end());
        }
        const QStringList titles = titlesOf(candidates);
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (matches(titles.at(static_cast<qsizetype>(i))))
                return candidates[i];
        return std::nullopt;
    }

    QStringList titlesOf(const std::vector<xcb_window_t> &windows)
    {
        if (m_netWmName == XCB_ATOM_NONE) {
            m_netWmName = Xcb::atom(m_connection, "_NET_WM_NAME");
            m_utf8String = Xcb::atom(m_connection, "UTF8_STRING");
        }
        const std::vector<QByteArray> wide =
            Xcb::properties(m_connection, windows, m_netWmName, m_utf8String);
        const std::vector<QByteArray> plain =
            Xcb::properties(m_connection, windows, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        QStringList titles;
        for (std::size_t i = 0; i < windows.size(); ++i)
            titles << (wide[i].isEmpty() ? QString::fromLatin1(plain[i])
                                         : QString::fromUtf8(wide[i]));
        return titles;
    }

    QString classOf(xcb_window_t window) const
    {
        // Two zero-ended strings: the instance, then the class.
        const QList<QByteArray> parts =
            Xcb::property(m_connection, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
        return parts.size() > 1 ? QString::fromLatin1(parts.at(1)) : QString();
    }

    xcb_connection_t *m_connection;
    xcb_atom_t m_netWmName = XCB_ATOM_NONE;
    xcb_atom_t m_utf8String = XCB_ATOM_NONE;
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
