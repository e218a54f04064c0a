// The start guard's mark file read by the next start, as a crash or a hang
// leaves it: a guard made while a call is in progress is the next start
// after a crash inside that call.

#include "brivane/plugins/pluginstartguard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Each test gets its own temporary folder, so a mark left by one test never reaches another.
class StartGuard : public ::testing::Test
{
protected:
    // Builds a second guard on the same mark file, as the next start would, and returns the names
    // it reads there at this moment.
    QStringList nextStart() const { return PlugInStartGuard(mark).interrupted(); }

    QTemporaryDir dir;
    // Needs dir to be built first; declaration order gives that, so dir must stay above mark.
    const QString mark = dir.filePath(QStringLiteral("PlugInStart.mark"));
};

TEST_F(StartGuard, TheNextStartNamesThePlugInsWhoseCallsWereInProgress)
{
    PlugInStartGuard guard(mark);
    EXPECT_TRUE(guard.interrupted().isEmpty());
    {
        // The mark holds the name only while the returned object lives; its destruction at the
        // closing brace removes it.
        const auto outer = PlugInStartGuard::watch(&guard, QStringLiteral("a.ini"));
        EXPECT_EQ(nextStart(), QStringList{QStringLiteral("a.ini")});
        {
            // A call that lets events run, and another plug-in is called in them.
            const auto inner = PlugInStartGuard::watch(&guard, QStringLiteral("b.ini"));
            EXPECT_EQ(nextStart(), (QStringList{QStringLiteral("a.ini"), QStringLiteral("b.ini")}));
        }
        // Ending the inner call removes only its own name; the outer one stays in the mark.
        EXPECT_EQ(nextStart(), QStringList{QStringLiteral("a.ini")});
    }
    EXPECT_TRUE(nextStart().isEmpty()) << "every call returned in time";
}

TEST_F(StartGuard, ACallPastTheHangLimitNamesItsPlugInForTheNextStart)
{
    // A hang limit of 20 ms: the 60 ms sleep passes it, so slow.ini stays in the mark after its
    // call returns.
    PlugInStartGuard guard(mark, 20ms);
    {
        const auto slow = PlugInStartGuard::watch(&guard, QStringLiteral("slow.ini"));
        QThread::msleep(60);
    }
    {
        // A later call of the same plug-in that returns in time does not clear the earlier hang.
        const auto quick = PlugInStartGuard::watch(&guard, QStringLiteral("slow.ini"));
    }
    {
        const auto quick = PlugInStartGuard::watch(&guard, QStringLiteral("quick.ini"));
    }
    EXPECT_EQ(nextStart(), QStringList{QStringLiteral("slow.ini")});
    // Ending the start keeps the names of calls that hung.
    guard.finishStart();
    EXPECT_EQ(nextStart(), QStringList{QStringLiteral("slow.ini")});
}

TEST_F(StartGuard, CallsAfterTheStartOrWithoutAGuardLeaveNoMark)
{
    PlugInStartGuard guard(mark);
    guard.finishStart();
    EXPECT_FALSE(guard.starting());
    // Neither watch writes anything: one comes after finishStart, the other has no guard.
    const auto late = PlugInStartGuard::watch(&guard, QStringLiteral("a.ini"));
    const auto unguarded = PlugInStartGuard::watch(nullptr, QStringLiteral("b.ini"));
    EXPECT_TRUE(nextStart().isEmpty());
}

TEST_F(StartGuard, TheLastStartsNamesStayUntilThisStartCallsAPlugInOrEnds)
{
    // Runs twice on a mark written by hand: once a call clears it, once the start's end does.
    for (const bool calls : {true, false}) {
        SCOPED_TRACE(calls ? "a call" : "the start's end");
        QFile file(mark);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a.ini\nb.ini\n");
        file.close();

        PlugInStartGuard guard(mark);
        EXPECT_EQ(guard.interrupted(),
                  (QStringList{QStringLiteral("a.ini"), QStringLiteral("b.ini")}));
        EXPECT_EQ(nextStart(), guard.interrupted()) << "a start that ends now loses none";
        if (calls) {
            const auto call = PlugInStartGuard::watch(&guard, QStringLiteral("c.ini"));
        } else {
            guard.finishStart();
        }
        EXPECT_TRUE(nextStart().isEmpty());
    }
}

} // namespace
