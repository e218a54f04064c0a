/*
 * Small synchronous helpers over Qt's XCB connection: looking up the root window, interning atoms,
 * reading window properties and child lists, detecting a window manager, restacking a window, and
 * sending the window manager client messages. Each reply is held in a Reply so it is freed when it
 * goes out of scope. The batch forms send every request before waiting for any reply, so the
 * server answers them all in one round trip. The helpers that send something flush the connection
 * themselves, so the request reaches the server before they return.
 */
#include "platform/xcbsupport.h"

#include <QGuiApplication>

#include <algorithm>

namespace Xcb {

xcb_connection_t *qtConnection()
{
    // Null both with no QGuiApplication and when the platform is not X11, so callers must check
    // the result before passing it on.
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *connection)
{
    // Only the first screen of the setup is used; with no screen the result is XCB_WINDOW_NONE.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // only_if_exists is 0, so an unknown name is created on the server, not reported as missing;
    // XCB_ATOM_NONE comes back only when the reply fails.
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

namespace {

QByteArray valueOf(xcb_connection_t *connection, xcb_get_property_cookie_t cookie)
{
    // A failed request gives an empty array, the same as a property that is not set.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr),
                                          &std::free);
    if (!reply)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

std::vector<xcb_window_t> childrenIn(xcb_connection_t *connection, xcb_query_tree_cookie_t cookie)
{
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, cookie, nullptr),
                                       &std::free);
    // A failed query gives no children rather than an error.
    if (!tree)
        return {};
    const xcb_window_t *first = xcb_query_tree_children(tree.get());
    return {first, first + xcb_query_tree_children_length(tree.get())};
}

} // namespace

QByteArray property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                    xcb_atom_t type)
{
    // The length is counted in 32-bit units, so at most 1024 × 4 = 4096 bytes are read and any
    // longer value comes back cut to that size; delete is 0, so the property is left in place.
    return valueOf(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024));
}

std::vector<QByteArray> properties(xcb_connection_t *connection,
                                   const std::vector<xcb_window_t> &windows, xcb_atom_t name,
                                   xcb_atom_t type)
{
    // All cookies are collected before any reply is awaited; values[i] belongs to windows[i], and
    // a window whose read fails gets an empty array.
    std::vector<xcb_get_property_cookie_t> asked;
    asked.reserve(windows.size());
    for (const xcb_window_t window : windows)
        asked.push_back(xcb_get_property(connection, 0, window, name, type, 0, 1024));
    std::vector<QByteArray> values;
    values.reserve(asked.size());
    for (const xcb_get_property_cookie_t cookie : asked)
        values.push_back(valueOf(connection, cookie));
    return values;
}

std::vector<xcb_window_t> children(xcb_connection_t *connection, xcb_window_t window)
{
    return childrenIn(connection, xcb_query_tree(connection, window));
}

std::vector<std::vector<xcb_window_t>> children(xcb_connection_t *connection,
                                                const std::vector<xcb_window_t> &windows)
{
    // Same two-pass pattern as properties: lists[i] holds the children of windows[i], or is empty
    // if that query failed.
    std::vector<xcb_query_tree_cookie_t> asked;
    asked.reserve(windows.size());
    for (const xcb_window_t window : windows)
        asked.push_back(xcb_query_tree(connection, window));
    std::vector<std::vector<xcb_window_t>> lists;
    lists.reserve(asked.size());
    for (const xcb_query_tree_cookie_t cookie : asked)
        lists.push_back(childrenIn(connection, cookie));
    return lists;
}

bool windowManagerRuns(xcb_connection_t *connection)
{
    // The program shows on the display's first screen.
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, atom(connection, "WM_S0")), nullptr),
        &std::free);
    // A failed reply counts as no window manager.
    return owner && owner->owner != XCB_WINDOW_NONE;
}

void stackOnTop(xcb_connection_t *connection, xcb_window_t window)
{
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(connection);
}

void askWindowManager(xcb_connection_t *connection, xcb_window_t window, const char *request,
                      const std::array<uint32_t, 5> &data)
{
    // Zero-initialising leaves unused fields and the sequence number at 0; format 32 makes the
    // five words go out as data32.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, request);
    std::copy(data.begin(), data.end(), message.data.data32);
    // propagate is 0, and the redirect and notify masks deliver the message to whatever client
    // selects those events on the root window.
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

} // namespace Xcb
