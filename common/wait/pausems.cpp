#include "common/wait/pausems.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

void PauseMs(int milliseconds, const std::function<void()> &afterEvents)
{
    if (milliseconds <= 0)
        return;
    if (!QAbstractEventDispatcher::instance()) {
        // No event loop on this thread: there are no events to let run.
        QThread::msleep(static_cast<unsigned long>(milliseconds));
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // Sleeps in the event loop instead of spinning: the timer wakes the wait
    // at the deadline when no other event does.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (qint64 left = milliseconds; left > 0; left = milliseconds - clock.elapsed()) {
        wake.start(static_cast<int>(left));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (afterEvents)
            afterEvents();
    }
}
