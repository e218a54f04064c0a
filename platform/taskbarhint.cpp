#include "platform/taskbarhint.h"

#include "platform/xcbsupport.h"

#include <QWindow>

void keepOffTaskbar(QWindow *window)
{
    xcb_connection_t *connection = Xcb::qtConnection();
    if (!window || !connection || !Xcb::windowManagerRuns(connection))
        return;
    // A mapped window's state belongs to the manager: it is asked to add the
    // two states, as a normal program's request.
    constexpr uint32_t kAdd = 1;
    constexpr uint32_t kFromApplication = 1;
    Xcb::askWindowManager(connection, static_cast<xcb_window_t>(window->winId()), "_NET_WM_STATE",
                          {kAdd, Xcb::atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                           Xcb::atom(connection, "_NET_WM_STATE_SKIP_PAGER"), kFromApplication, 0});
}
