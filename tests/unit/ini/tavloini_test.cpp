/*
 * Checks the tavlo versions of the loose INI scan and of PauseMs, which let queued Qt events run
 * while they work. It also checks the hook of the plain PauseMs. Each test queues a call first and
 * then looks at whether that call has run.
 */
#include "tavlo/iniedit.h"
#include "tests/support/testdirs.h"
#include "tests/unit/ini/initestsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

void queueCall(std::function<void()> call)
{
    // Qt::QueuedConnection only posts the call, so it runs when the event loop next processes
    // events and not during queueCall.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

TEST(TavloIni, ScanLetsPendingEventsRun)
{
    TestDirs dirs;
    const QString path =
        dirs.writeFile(QStringLiteral("Favorites/a.url"), "[InternetShortcut]\r\nRL=http://a/\r\n");
    bool ran = false;
    queueCall([&ran] { ran = true; });
    EXPECT_EQ(tavlo::IniScanValueLoose(path, "InternetShortcut", "URL"), "http://a/");
    EXPECT_TRUE(ran);
}

TEST(TavloIni, PauseWaitsAtLeastTheTimeWithEventsRunning)
{
    bool ran = false;
    queueCall([&ran] { ran = true; });
    QElapsedTimer clock;
    clock.start();
    tavlo::PauseMs(60);
    EXPECT_GE(clock.elapsed(), 60);
    EXPECT_TRUE(ran);
}

TEST(TavloIni, PauseOfZeroOrLessRunsNoEvents)
{
    bool ran = false;
    queueCall([&ran] { ran = true; });
    tavlo::PauseMs(0);
    tavlo::PauseMs(-5);
    // A pause of zero or less returns without processing events, so the queued call is still
    // waiting until processEvents runs it.
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST(PauseMs, HookRunsAfterEachRoundOfEvents)
{
    bool ran = false;
    bool ranBeforeFirstHook = false;
    int hookCalls = 0;
    queueCall([&ran] { ran = true; });
    PauseMs(30, [&] {
        if (hookCalls++ == 0)
            ranBeforeFirstHook = ran;
    });
    // The hook's first call already sees the queued call done, so events are processed before each
    // hook call and not after it.
    EXPECT_TRUE(ranBeforeFirstHook);
    EXPECT_GE(hookCalls, 1);
}

} // namespace
