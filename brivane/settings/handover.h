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
//
// Written is not yet received: an instance that is closing (or stopped) no
// longer takes the value, and a command line left there would open unasked
// at the next start. So a second start then waits until its command line has
// been taken; when the running instance ends first, the start takes its
// command line back and opens it itself, and when the wait runs out it takes
// it back and says so.

#include "brivane/settings/settingsstore.h"

#include <chrono>
#include <functional>

class HandOver
{
public:
    // How long a second start waits for the value to become free: enough for
    // a burst of a few dozen starts taken one per tick of the running window.
    static constexpr std::chrono::milliseconds kWaitLimit{15000};
    // How long a second start waits for the running instance to take its
    // command line: many ticks of a window that is busy for a moment, and the
    // whole close of one that is ending.
    static constexpr std::chrono::milliseconds kConfirmLimit{20000};
    // The pause between two tries while the value is taken or the store locked.
    static constexpr std::chrono::milliseconds kRetryPause{50};

    enum class Receipt {
        Taken,         // the running instance took the command line
        InstanceEnded, // it ended first: the command line was taken back
        NotTaken,      // the wait ran out: the command line was taken back
    };

    using Pause = std::function<void()>;

    // pause runs between two tries; by default the thread sleeps kRetryPause.
    explicit HandOver(SettingsStore &store, Pause pause = {});

    // Hands the command line over; false when the value stayed taken or the
    // store could not be written until the wait limit passed.
    bool give(const QString &commandLine, std::chrono::milliseconds waitLimit = kWaitLimit);
    // After give: waits until the command line given is no longer in the
    // value. instanceEnded is asked between two looks; once it says yes (the
    // caller now holds the instance lock, so nothing else takes the value),
    // the command line is taken back. An empty command line asks for nothing
    // and counts as taken at once.
    Receipt confirm(const QString &commandLine, const std::function<bool()> &instanceEnded,
                    std::chrono::milliseconds waitLimit = kConfirmLimit);
    // The command line handed over, emptied in the store; empty when there is
    // none or the store could not be written this time (it stays for the next).
    QString take();

private:
    // Empties the value; true when it held this command line (or the store
    // stayed too busy to tell). Another start's command line taken by
    // mistake is put back.
    bool takeBack(const QString &commandLine);

    SettingsStore &m_store;
    Pause m_pause;
};
