/*
 * Reads the environment once, when the trace is built; "mark" then costs one flag test when off,
 * and flushes each line at once when on.
 */
#include "brivane/app/startuptrace.h"

#include "platform/processclock.h"

#include <QtGlobal>

#include <cstdio>

// An unset or non-numeric variable reads as 0, so tracing stays off.
StartupTrace::StartupTrace() : m_enabled(qEnvironmentVariableIntValue("BRIVANE_TRACE_STARTUP") == 1)
{}

void StartupTrace::mark(const QString &step) const
{
    if (!m_enabled)
        return;
    std::fprintf(stderr, "start-up: %s, %.1f ms\n", step.toUtf8().constData(),
                 ProcessClock::msSinceStart());
    std::fflush(stderr);
}
