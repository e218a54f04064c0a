#pragma once
// Puts the views of closed tabs to sleep. A hidden view keeps its page and
// history so that it can be brought back, but it should not keep a renderer
// busy or large meanwhile: once hidden for `freezeAfter` (0: as it is
// hidden) it is frozen (no script, no timers; it resumes at once), and once
// hidden for `discardAfter`
// it is discarded (the renderer is freed; address, title and history stay,
// and the page loads again when it comes back). A view that is shown again
// becomes active.
//
// The keeper does not watch the window: the owner of the views tells it
// when a view is hidden and when it is shown again. Views destroyed in the
// meantime (Close All) are forgotten. Its steps fall due by a clock that
// tests can set; one timer wakes it at the next step that is due.

#include "platform/browserview.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

class QTimer;

class HiddenViewKeeper : public QObject
{
    Q_OBJECT
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Clock = std::function<TimePoint()>;

    // discardAfter is counted from the moment of hiding, like freezeAfter;
    // a value below freezeAfter discards right after freezing. Without a
    // clock the keeper uses the steady clock.
    HiddenViewKeeper(std::chrono::milliseconds freezeAfter, std::chrono::milliseconds discardAfter,
                     QObject *parent = nullptr, Clock clock = {});
    ~HiddenViewKeeper() override;

    // Takes every step whose time has come by the clock; the keeper's timer
    // calls it, and a test that moved its clock on may too.
    void runDueSteps();

    // The view of `slot` was hidden; its clock starts now (again).
    void viewHidden(int slot, BrowserView *view);
    // The view of `slot` is shown again: it becomes active if it was put to sleep.
    void viewShown(int slot);

    // How far the view of a kept slot has been put to sleep; Active for a slot
    // that is not kept.
    ViewLifecycle stateOf(int slot) const;
    bool isKept(int slot) const { return m_kept.contains(slot); }

private:
    struct Kept
    {
        QPointer<BrowserView> view;
        ViewLifecycle state = ViewLifecycle::Active;
        TimePoint due; // of the next step, while the view is not yet discarded
    };

    void forget(int slot);
    // Sets the timer to the next step that falls due.
    void wakeForNextStep();

    std::chrono::milliseconds m_freezeAfter;
    std::chrono::milliseconds m_discardAfter;
    Clock m_clock;
    QTimer *m_timer;
    std::map<int, Kept> m_kept;
};
