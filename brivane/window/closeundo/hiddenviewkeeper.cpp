#include "brivane/window/closeundo/hiddenviewkeeper.h"

#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

HiddenViewKeeper::HiddenViewKeeper(std::chrono::milliseconds freezeAfter,
                                   std::chrono::milliseconds discardAfter, QObject *parent,
                                   Clock clock)
    : QObject(parent), m_freezeAfter(std::max(freezeAfter, std::chrono::milliseconds(0))),
      m_discardAfter(std::max(discardAfter, m_freezeAfter)),
      m_clock(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })),
      m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &HiddenViewKeeper::runDueSteps);
}

HiddenViewKeeper::~HiddenViewKeeper() = default;

void HiddenViewKeeper::viewHidden(int slot, BrowserView *view)
{
    if (!view)
        return;
    Kept &kept = m_kept[slot];
    if (kept.view != view) {
        if (kept.view)
            disconnect(kept.view, nullptr, this, nullptr);
        kept.view = view;
        connect(view, &QObject::destroyed, this, [this, slot] { forget(slot); });
    }
    // A view hidden again while already asleep stays as deep as it is and
    // goes on from there.
    const TimePoint now = m_clock();
    if (kept.state == ViewLifecycle::Active)
        kept.due = now + m_freezeAfter;
    else if (kept.state == ViewLifecycle::Frozen)
        kept.due = now + (m_discardAfter - m_freezeAfter);
    // A step due at once is taken at once: not even one more of the page's
    // timers may run once it is out of sight.
    if (kept.state != ViewLifecycle::Discarded && kept.due <= now)
        runDueSteps();
    else
        wakeForNextStep();
}

void HiddenViewKeeper::runDueSteps()
{
    // Decided first and applied after: a view that changes its state may
    // run events that call back into the keeper.
    const TimePoint now = m_clock();
    std::vector<std::pair<QPointer<BrowserView>, ViewLifecycle>> steps;
    for (auto it = m_kept.begin(); it != m_kept.end();) {
        Kept &kept = it->second;
        if (!kept.view) {
            it = m_kept.erase(it);
            continue;
        }
        if (kept.state == ViewLifecycle::Active && kept.due <= now) {
            kept.state = ViewLifecycle::Frozen;
            kept.due += m_discardAfter - m_freezeAfter;
            steps.emplace_back(kept.view, ViewLifecycle::Frozen);
        }
        if (kept.state == ViewLifecycle::Frozen && kept.due <= now) {
            kept.state = ViewLifecycle::Discarded;
            steps.emplace_back(kept.view, ViewLifecycle::Discarded);
        }
        ++it;
    }
    for (const auto &[view, state] : steps)
        if (view)
            view->setLifecycleState(state);
    wakeForNextStep();
}

void HiddenViewKeeper::wakeForNextStep()
{
    std::optional<TimePoint> next;
    for (const auto &[slot, kept] : m_kept)
        if (kept.view && kept.state != ViewLifecycle::Discarded)
            next = next ? std::min(*next, kept.due) : kept.due;
    if (!next) {
        m_timer->stop();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - m_clock());
    m_timer->start(std::max(wait, std::chrono::milliseconds(0)));
}

void HiddenViewKeeper::viewShown(int slot)
{
    const auto found = m_kept.find(slot);
    if (found == m_kept.end())
        return;
    // Taken out first: waking the view may run events that call back here.
    Kept kept = std::move(found->second);
    m_kept.erase(found);
    wakeForNextStep();
    if (!kept.view)
        return;
    disconnect(kept.view, nullptr, this, nullptr);
    if (kept.state != ViewLifecycle::Active)
        kept.view->setLifecycleState(ViewLifecycle::Active);
}

void HiddenViewKeeper::forget(int slot)
{
    // The tracking pointer is already null while the view is being destroyed.
    const auto found = m_kept.find(slot);
    if (found != m_kept.end() && !found->second.view)
        m_kept.erase(found);
}

ViewLifecycle HiddenViewKeeper::stateOf(int slot) const
{
    const auto found = m_kept.find(slot);
    return found == m_kept.end() ? ViewLifecycle::Active : found->second.state;
}
