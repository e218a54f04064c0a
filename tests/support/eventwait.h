#pragma once
// Waiting in a real event loop. QTest::qWaitFor sleeps between rounds of
// events, and the web engine, whose browser side runs on this thread's event
// loop, then takes seconds for a page.

#include <QEventLoop>
#include <QTimer>

#include <functional>

inline bool waitInEventLoop(const std::function<bool()> &condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}
