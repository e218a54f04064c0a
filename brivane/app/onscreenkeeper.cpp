#include "brivane/app/onscreenkeeper.h"

#include "platform/screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
// How long after showing a window is fitted again whenever it moves or
// changes its size: the window manager frames it (and moves it) only after
// it has shown, later still on a busy machine.
constexpr qint64 kSettlingMs = 3000;
const char *const kSettledAt = "brivaneOnScreenSettledAt";
} // namespace

OnScreenKeeper::OnScreenKeeper(QObject *parent) : QObject(parent)
{
    m_clock.start();
}

bool OnScreenKeeper::isFitted(const QWidget &window)
{
    if (!window.isWindow() || window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    const Qt::WindowType type = window.windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

bool OnScreenKeeper::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) ||
        !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *window = static_cast<QWidget *>(watched);
    if (!isFitted(*window))
        return QObject::eventFilter(watched, event);
    if (type == QEvent::Show)
        window->setProperty(kSettledAt, m_clock.elapsed() + kSettlingMs);
    else if (m_clock.elapsed() > window->property(kSettledAt).toLongLong())
        return QObject::eventFilter(watched, event);
    // From the event loop: the window is not to be moved inside its own events.
    const QPointer<QWidget> shown(window);
    QTimer::singleShot(0, this, [shown] {
        if (shown && shown->isVisible())
            fit(*shown);
    });
    return QObject::eventFilter(watched, event);
}

void OnScreenKeeper::fit(QWidget &window)
{
    if (window.isMaximized() || window.isFullScreen() || window.isMinimized())
        return;
    QScreen *screen = QGuiApplication::screenAt(window.frameGeometry().center());
    if (!screen)
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (area.contains(frame))
        return;
    const QRect target = ScreenFit::fitInto(frame, area);
    const QSize inner = window.size() - (frame.size() - target.size());
    if (inner.width() < window.minimumWidth() || inner.height() < window.minimumHeight()) {
        // Its contents squeeze rather than leave its buttons off the screen.
        if (QLayout *layout = window.layout())
            layout->setSizeConstraint(QLayout::SetNoConstraint);
        window.setMinimumSize(window.minimumSize().boundedTo(inner));
    }
    window.resize(inner);
    window.move(window.pos() + (target.topLeft() - frame.topLeft()));
}
