#include "platform/desktopwindows.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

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
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        if (!screen)
            return std::nullopt;
        for (const xcb_window_t top : children(screen->root)) {
            if (titleOf(top) == title)
                return top;
            for (const xcb_window_t client : children(top))
                if (titleOf(client) == title)
                    return client;
        }
        return std::nullopt;
    }

    std::optional<Handle> childOfClass(Handle parent, const QString &className) override
    {
        for (const xcb_window_t child : children(static_cast<xcb_window_t>(parent)))
            if (classOf(child) == className)
                return child;
        return std::nullopt;
    }

    // X11 list views take no caption colour from other programs: nothing to
    // send. No window of the chain is ever found here anyway.
    void clearTextBackground(Handle) override {}

private:
    template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

    std::vector<xcb_window_t> children(xcb_window_t window) const
    {
        Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr),
            &std::free);
        if (!tree)
            return {};
        const xcb_window_t *first = xcb_query_tree_children(tree.get());
        return {first, first + xcb_query_tree_children_length(tree.get())};
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const
    {
        Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, window, name, type, 0, 1024),
                                   nullptr),
            &std::free);
        if (!reply)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    xcb_atom_t atom(const char *name) const
    {
        Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(
                m_connection,
                xcb_intern_atom(m_connection, 1, static_cast<uint16_t>(qstrlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QString titleOf(xcb_window_t window) const
    {
        const QByteArray wide = property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
        if (!wide.isEmpty())
            return QString::fromUtf8(wide);
        return QString::fromLatin1(property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
    }

    QString classOf(xcb_window_t window) const
    {
        // Two zero-ended strings: the instance, then the class.
        const QList<QByteArray> parts =
            property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
        return parts.size() > 1 ? QString::fromLatin1(parts.at(1)) : QString();
    }

    xcb_connection_t *m_connection;
};

// No windows of other programs to be seen (no X display: offscreen, Wayland).
class NoDesktopWindows : public DesktopWindows
{
public:
    std::optional<Handle> topLevelTitled(const QString &) override { return std::nullopt; }
    std::optional<Handle> childOfClass(Handle, const QString &) override { return std::nullopt; }
    void clearTextBackground(Handle) override {}
};

} // namespace

std::unique_ptr<DesktopWindows> systemDesktopWindows()
{
    if (const auto *x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t *connection = x11->connection())
            return std::make_unique<X11DesktopWindows>(connection);
    return std::make_unique<NoDesktopWindows>();
}
