#include "platform/keepabove.h"

#include "platform/xcbsupport.h"

#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

// The events a root's substructure brings all start with the reporting
// window (the root) and then the window they are about.
struct ChildEvent
{
    uint8_t responseType;
    uint8_t pad;
    uint16_t sequence;
    uint32_t reporter;
    uint32_t window;
};

bool isSubstructureEvent(uint8_t type)
{
    switch (type) {
    case XCB_CREATE_NOTIFY:
    case XCB_DESTROY_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    case XCB_MAP_NOTIFY:
    case XCB_REPARENT_NOTIFY:
    case XCB_CONFIGURE_NOTIFY:
    case XCB_GRAVITY_NOTIFY:
    case XCB_CIRCULATE_NOTIFY:
        return true;
    default:
        return false;
    }
}

} // namespace

KeepAbove::KeepAbove(QWindow *window) : m_window(window), m_connection(Xcb::qtConnection())
{
    if (!window || !m_connection || Xcb::windowManagerRuns(m_connection))
        return;
    m_root = Xcb::rootWindow(m_connection);
    Xcb::Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(m_connection,
                                        xcb_get_window_attributes(m_connection, m_root), nullptr),
        &std::free);
    // Qt's own choice of the root's events is kept; this only adds to it.
    if (!attributes || (attributes->your_event_mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY))
        return;
    m_addedMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const uint32_t mask = attributes->your_event_mask | m_addedMask;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

KeepAbove::~KeepAbove()
{
    if (!isWatching())
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    Xcb::Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(m_connection,
                                        xcb_get_window_attributes(m_connection, m_root), nullptr),
        &std::free);
    if (attributes) {
        const uint32_t mask = attributes->your_event_mask & ~m_addedMask;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
}

bool KeepAbove::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *generic = static_cast<const xcb_generic_event_t *>(message);
    const uint8_t type = generic->response_type & 0x7f;
    if (!isSubstructureEvent(type))
        return false;
    ChildEvent event;
    std::memcpy(&event, generic, sizeof event);
    // Events the root reports about itself were chosen by Qt; they are Qt's.
    if (event.reporter != m_root || event.window == m_root)
        return false;
    if ((type == XCB_MAP_NOTIFY || type == XCB_CONFIGURE_NOTIFY) && !m_pending) {
        // One look after a burst of changes (a window mapped and placed).
        m_pending = true;
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            putBackOnTop();
        });
    }
    // Qt did not ask for these and has nothing to do with them.
    return true;
}

void KeepAbove::putBackOnTop()
{
    if (!m_window || !m_window->isVisible() || Xcb::windowManagerRuns(m_connection))
        return;
    const auto own = static_cast<uint32_t>(m_window->winId());
    if (!coveredByAnotherWindow(own))
        return;
    Xcb::stackOnTop(m_connection, own);
}

bool KeepAbove::belongsToTheWindow(uint32_t other) const
{
    // The window's own dialogs (an input box it asks with) stand above it.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (!window->handle() || window->winId() != other)
            continue;
        for (const QWindow *owner = window->transientParent(); owner;
             owner = owner->transientParent())
            if (owner == m_window)
                return true;
    }
    return false;
}

bool KeepAbove::coveredByAnotherWindow(uint32_t own) const
{
    const std::vector<xcb_window_t> stack = Xcb::children(m_connection, m_root);
    auto window = std::find(stack.begin(), stack.end(), own);
    if (window == stack.end())
        return false;
    for (++window; window != stack.end(); ++window) {
        Xcb::Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, *window), nullptr),
            &std::free);
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
            !attributes->override_redirect && !belongsToTheWindow(*window))
            return true;
    }
    return false;
}
