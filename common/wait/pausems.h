#pragma once
// A wait that keeps the user interface alive: pending events run while it
// waits, so timer ticks and input can arrive in the middle of the caller.

#include <functional>

// Returns once `milliseconds` have passed on a monotonic clock, letting events
// run meanwhile; afterEvents, when given, runs after each round of events
// (the browser ends the program there once its main window has closed).
// A wait of 0 or less returns at once without running any event.
void PauseMs(int milliseconds, const std::function<void()> &afterEvents = {});
