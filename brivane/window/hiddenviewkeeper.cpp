/*
 * Puts views to sleep in stages after they are hidden, one entry per integer slot in m_kept, each
 * with its own single-shot timer. viewHidden starts or resumes the timer, each timeout runs
 * advance for one step from Active to Frozen to Discarded, and viewShown wakes the view and drops
 * its entry. A view's destroyed signal leads to forget, which removes the entry only once its
 * tracking pointer is null. stateOf reads Active for any slot it does not track.
 */
#include "brivane/window/hiddenviewkeeper.h"

#include <QTimer>

#include <algorithm>

// A negative freeze delay becomes zero and the discard delay is raised to at least the freeze
// delay, so discardAfter minus freezeAfter is never negative; for example freeze 5000 ms with
// discard 2000 ms gives discard 5000 ms, and a frozen view is discarded on a 0 ms timeout.
HiddenViewKeeper::HiddenViewKeeper(std::chrono::milliseconds freezeAfter,
                                   std::chrono::milliseconds discardAfter, QObject *parent)
    : QObject(parent), m_freezeAfter(std::max(freezeAfter, std::chrono::milliseconds(0))),
      m_discardAfter(std::max(discardAfter, m_freezeAfter))
{}

HiddenViewKeeper::~HiddenViewKeeper() = default;

void HiddenViewKeeper::viewHidden(int slot, BrowserView *view)
{
    if (!view)
        return;
    // operator[] creates an entry for a slot seen for the first time.
    Kept &kept = m_kept[slot];
    // Another view in the same slot: every connection from the old view to this keeper is dropped,
    // so its later destruction no longer calls forget for this slot.
    if (kept.view != view) {
        if (kept.view)
            disconnect(kept.view, nullptr, this, nullptr);
        kept.view = view;
        connect(view, &QObject::destroyed, this, [this, slot] { forget(slot); });
    }
    // One timer per entry, made once and reused; single-shot, so each timeout moves the view by
    // one step only.
    if (!kept.timer) {
        kept.timer = std::make_unique<QTimer>();
        kept.timer->setSingleShot(true);
        connect(kept.timer.get(), &QTimer::timeout, this, [this, slot] { advance(slot); });
    }
    // A view hidden again while already asleep stays as deep as it is and
    // goes on from there.
    if (kept.state == ViewLifecycle::Active)
        kept.timer->start(m_freezeAfter);
    else if (kept.state == ViewLifecycle::Frozen)
        kept.timer->start(m_discardAfter - m_freezeAfter);
}

void HiddenViewKeeper::advance(int slot)
{
    const auto found = m_kept.find(slot);
    if (found == m_kept.end())
        return;
    Kept &kept = found->second;
    // The view went away before its timer fired, so the entry is dropped instead of advanced.
    if (!kept.view) {
        m_kept.erase(found);
        return;
    }
    if (kept.state == ViewLifecycle::Active) {
        kept.state = ViewLifecycle::Frozen;
        kept.view->setLifecycleState(ViewLifecycle::Frozen);
        // Rearmed for the time left until discard, for example freeze 30 s and discard 120 s give
        // 90 s more; a Discarded view gets no new timeout and keeps its entry until shown or
        // destroyed.
        kept.timer->start(m_discardAfter - m_freezeAfter);
    } else if (kept.state == ViewLifecycle::Frozen) {
        kept.state = ViewLifecycle::Discarded;
        kept.view->setLifecycleState(ViewLifecycle::Discarded);
    }
}

void HiddenViewKeeper::viewShown(int slot)
{
    const auto found = m_kept.find(slot);
    if (found == m_kept.end())
        return;
    // Taken out first: waking the view may run events that call back here.
    Kept kept = std::move(found->second);
    m_kept.erase(found);
    if (!kept.view)
        return;
    // The entry is gone, so the view's destroyed signal must no longer reach forget for this slot.
    disconnect(kept.view, nullptr, this, nullptr);
    // Only a view that was frozen or discarded is told to become Active again.
    if (kept.state != ViewLifecycle::Active)
        kept.view->setLifecycleState(ViewLifecycle::Active);
}

void HiddenViewKeeper::forget(int slot)
{
    // The tracking pointer is already null while the view is being destroyed.
    const auto found = m_kept.find(slot);
    // An entry whose view is still alive stays, so a late destroyed signal from an earlier view
    // does not drop a newer one kept in the same slot.
    if (found != m_kept.end() && !found->second.view)
        m_kept.erase(found);
}

ViewLifecycle HiddenViewKeeper::stateOf(int slot) const
{
    const auto found = m_kept.find(slot);
    return found == m_kept.end() ? ViewLifecycle::Active : found->second.state;
}
