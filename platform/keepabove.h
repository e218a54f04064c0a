#pragma once
// Keeps one window of the program above every other where no window manager
// does: on a bare X display "stay on top" means nothing, and whatever window
// is mapped or raised last covers the rest. There the root's children are
// watched, and when another window comes up over this one it is put back on
// top. Menus and tips (windows no manager would stack) and the window's own
// dialogs are left above it.
// Where a window manager runs, or without an X display, it does nothing: the
// window's own hint is honoured there.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <cstdint>

struct xcb_connection_t;

class KeepAbove : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit KeepAbove(QWindow *window);
    ~KeepAbove() override;
    KeepAbove(const KeepAbove &) = delete;
    KeepAbove &operator=(const KeepAbove &) = delete;

    bool isWatching() const { return m_addedMask != 0; }
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void putBackOnTop();
    bool coveredByAnotherWindow(uint32_t own) const;
    bool belongsToTheWindow(uint32_t other) const;

    QPointer<QWindow> m_window;
    xcb_connection_t *m_connection = nullptr;
    uint32_t m_root = 0;
    uint32_t m_addedMask = 0;
    bool m_pending = false;
};
