#pragma once
// With BRIVANE_TRACE_STARTUP=1 in the environment the program writes one line
// per start-up step to stderr: "start-up: NAME, MS ms", MS counted from the
// process's start. The benchmarks read them; otherwise nothing is written.

#include <QString>

class StartupTrace
{
public:
    StartupTrace();

    bool enabled() const { return m_enabled; }
    void mark(const QString &step) const;

private:
    bool m_enabled;
};
