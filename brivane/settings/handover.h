#pragma once
// The hand-over of a second start's command line to the running instance,
// through the one store value "NewUrl" under the settings root.
//
// A second start writes its command line only while the value is empty, in
// the store transaction that saw it empty, and waits (bounded) while another
// start's command line is still there; the running instance reads and empties
// the value in one transaction. So a burst of starts hands over every command
// line, one at a time, and none overwrites another. An empty command line is
// handed over as the empty text, which asks for nothing.

#include "brivane/settings/settingsstore.h"

#include <chrono>
#include <functional>

class HandOver
{
public:
    // How long a second start waits for the value to become free: enough for
    // a burst of a few dozen starts taken one per tick of the running window.
    static constexpr std::chrono::milliseconds kWaitLimit{15000};
    // The pause between two tries while the value is taken or the store locked.
    static constexpr std::chrono::milliseconds kRetryPause{50};

    using Pause = std::function<void()>;

    // pause runs between two tries; by default the thread sleeps kRetryPause.
    explicit HandOver(SettingsStore &store, Pause pause = {});

    // Hands the command line over; false when the value stayed taken or the
    // store could not be written until the wait limit passed.
    bool give(const QString &commandLine, std::chrono::milliseconds waitLimit = kWaitLimit);
    // The command line handed over, emptied in the store; empty when there is
    // none or the store could not be written this time (it stays for the next).
    QString take();

private:
    SettingsStore &m_store;
    Pause m_pause;
};
