#pragma once
// A few plain requests on the X connection Qt opened, for the code that
// looks at other programs' windows and at the window manager.

#include <QByteArray>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace Xcb {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Qt's connection to the X display; null without one (offscreen, Wayland).
xcb_connection_t *qtConnection();
xcb_window_t rootWindow(xcb_connection_t *connection);
xcb_atom_t atom(xcb_connection_t *connection, const char *name);
QByteArray property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                    xcb_atom_t type);
// The same property of many windows, asked for all at once (one wait for the
// server, not one per window).
std::vector<QByteArray> properties(xcb_connection_t *connection,
                                   const std::vector<xcb_window_t> &windows, xcb_atom_t name,
                                   xcb_atom_t type);
// The window's children from the bottom of the stack to the top.
std::vector<xcb_window_t> children(xcb_connection_t *connection, xcb_window_t window);
// The children of many windows, asked for all at once.
std::vector<std::vector<xcb_window_t>> children(xcb_connection_t *connection,
                                                const std::vector<xcb_window_t> &windows);
// Whether a window manager runs: it owns the manager selection of the screen.
bool windowManagerRuns(xcb_connection_t *connection);

// Puts the window on top of its siblings (where no window manager would
// decide that).
void stackOnTop(xcb_connection_t *connection, xcb_window_t window);
// Sends the window manager a request about a window (a client message to the
// root window, the way window managers take such requests).
void askWindowManager(xcb_connection_t *connection, xcb_window_t window, const char *request,
                      const std::array<uint32_t, 5> &data);

} // namespace Xcb
