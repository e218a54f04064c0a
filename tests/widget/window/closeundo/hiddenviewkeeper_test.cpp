// Hidden views put to sleep and woken again, over scriptable views and a
// clock the test moves on by hand.

#include "brivane/window/closeundo/hiddenviewkeeper.h"
#include "tests/support/casename.h"
#include "tests/support/fakebrowserview.h"
#include "tests/support/qtprinters.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

using namespace std::chrono_literals;

// A discard delay far beyond any time these tests pass while using it.
constexpr auto kNever = std::chrono::hours(1);

// The lifecycle requests a view received, in order.
QStringList lifecycleCalls(const FakeBrowserView &view)
{
    // Keeps only the calls that start with "Lifecycle ", in the order the view got them.
    QStringList calls;
    for (const QString &call : view.calls())
        if (call.startsWith(QLatin1String("Lifecycle ")))
            calls << call;
    return calls;
}

class HiddenViewKeeperTest : public ::testing::Test
{
protected:
    FakeBrowserView *makeView(int slot)
    {
        // The fixture owns every view, so a view lives until the test ends or `views` is cleared.
        views.push_back(std::make_unique<FakeBrowserView>(slot, &parentWidget));
        return views.back().get();
    }

    std::unique_ptr<HiddenViewKeeper> makeKeeper(std::chrono::milliseconds freezeAfter,
                                                 std::chrono::milliseconds discardAfter)
    {
        // The keeper reads the fixture's `now` as its clock, so time moves only through pass().
        return std::make_unique<HiddenViewKeeper>(freezeAfter, discardAfter, nullptr,
                                                  [this] { return now; });
    }

    // Moves the clock on and lets the keeper take what has fallen due.
    void pass(std::chrono::milliseconds time, HiddenViewKeeper &keeper)
    {
        now += time;
        // Due steps run here, at once, with no timer event needed.
        keeper.runDueSteps();
    }

    // Declared before `views`, so it outlives the views it parents.
    QWidget parentWidget;
    std::vector<std::unique_ptr<FakeBrowserView>> views;
    HiddenViewKeeper::TimePoint now{};
};

// Freezing falls due at 30s. At 30 + 269 = 299s the view is still frozen, and at 300s it is
// discarded, because the discard delay counts from the hiding.
TEST_F(HiddenViewKeeperTest, HiddenViewIsFrozenThenDiscardedAndActiveWhenShown)
{
    auto keeper = makeKeeper(30s, 300s);
    FakeBrowserView *view = makeView(2);

    keeper->viewHidden(2, view);
    pass(29s, *keeper);
    EXPECT_TRUE(lifecycleCalls(*view).isEmpty()) << "nothing happens before the delay";
    pass(1s, *keeper);
    EXPECT_EQ(keeper->stateOf(2), ViewLifecycle::Frozen);
    pass(269s, *keeper);
    EXPECT_EQ(keeper->stateOf(2), ViewLifecycle::Frozen) << "discarding counts from the hiding";
    pass(1s, *keeper);
    EXPECT_EQ(keeper->stateOf(2), ViewLifecycle::Discarded);

    // Showing a discarded view sends Active, and the keeper lets the slot go.
    keeper->viewShown(2);

    EXPECT_EQ(lifecycleCalls(*view),
              (QStringList{"Lifecycle Frozen", "Lifecycle Discarded", "Lifecycle Active"}));
    EXPECT_FALSE(keeper->isKept(2));
}

TEST_F(HiddenViewKeeperTest, ALateWakeTakesBothStepsAtOnce)
{
    auto keeper = makeKeeper(30s, 300s);
    FakeBrowserView *view = makeView(2);
    keeper->viewHidden(2, view);

    // One run, long past both due times, sends Frozen and then Discarded in order.
    pass(1h, *keeper); // the machine slept

    EXPECT_EQ(lifecycleCalls(*view), (QStringList{"Lifecycle Frozen", "Lifecycle Discarded"}));
}

TEST_F(HiddenViewKeeperTest, WithoutADelayTheViewFreezesAsItIsHidden)
{
    auto keeper = makeKeeper(0ms, 300s);
    FakeBrowserView *view = makeView(2);

    // With a 0ms delay the freeze comes inside viewHidden() itself.
    keeper->viewHidden(2, view);

    EXPECT_EQ(lifecycleCalls(*view), QStringList{"Lifecycle Frozen"})
        << "before any event could run one more of the page's timers";
}

TEST_F(HiddenViewKeeperTest, TheRealTimerTakesTheSteps)
{
    // No clock is given here, so the keeper's own timer has to take both steps.
    HiddenViewKeeper keeper(0ms, 10ms);
    FakeBrowserView *view = makeView(2);
    keeper.viewHidden(2, view);
    // Waits up to five seconds for the 10ms discard.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return view->lifecycleState() == ViewLifecycle::Discarded; }, 5000));
}

struct ShownCase
{
    const char *name;
    std::chrono::milliseconds freezeAfter;
    std::chrono::milliseconds discardAfter;
    std::chrono::milliseconds shownAfter;
    // State the view must have reached by the time it is shown; `expected` is every lifecycle call
    // it gets by the end.
    ViewLifecycle reachedBeforeShown;
    QStringList expected;
};

void PrintTo(const ShownCase &testCase, std::ostream *out)
{
    *out << testCase.name;
}

class ShownAgainTest : public HiddenViewKeeperTest, public ::testing::WithParamInterface<ShownCase>
{
};

TEST_P(ShownAgainTest, WakesOnlyWhatWasPutToSleep)
{
    const ShownCase &c = GetParam();
    auto keeper = makeKeeper(c.freezeAfter, c.discardAfter);
    FakeBrowserView *view = makeView(3);

    keeper->viewHidden(3, view);
    pass(c.shownAfter, *keeper);
    EXPECT_EQ(view->lifecycleState(), c.reachedBeforeShown);
    keeper->viewShown(3);
    // The hour after showing proves that no step stays due for the slot.
    pass(1h, *keeper); // and nothing after it was shown

    EXPECT_EQ(lifecycleCalls(*view), c.expected);
}

// A view shown before its freeze gets no call at all, not even Active. A frozen view gets only
// Active back.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownAgainTest,
    ::testing::Values(ShownCase{"BeforeFreezing", 30s, 300s, 29s, ViewLifecycle::Active, {}},
                      ShownCase{"WhileFrozen",
                                30s,
                                300s,
                                31s,
                                ViewLifecycle::Frozen,
                                {"Lifecycle Frozen", "Lifecycle Active"}}),
    CaseName());

TEST_F(HiddenViewKeeperTest, ViewsAreKeptPerSlot)
{
    auto keeper = makeKeeper(30s, kNever);
    FakeBrowserView *closed = makeView(1);
    FakeBrowserView *shownSoon = makeView(2);

    keeper->viewHidden(1, closed);
    keeper->viewHidden(2, shownSoon);
    // Slot 2 is shown before its delay passes, so only slot 1 freezes.
    keeper->viewShown(2);
    pass(30s, *keeper);

    EXPECT_EQ(lifecycleCalls(*closed), QStringList{"Lifecycle Frozen"});
    EXPECT_TRUE(lifecycleCalls(*shownSoon).isEmpty());
}

TEST_F(HiddenViewKeeperTest, HiddenAgainAfterShownStartsOver)
{
    auto keeper = makeKeeper(30s, kNever);
    FakeBrowserView *view = makeView(4);
    keeper->viewHidden(4, view);
    pass(30s, *keeper);
    keeper->viewShown(4);

    keeper->viewHidden(4, view);
    pass(29s, *keeper);
    // The two calls so far are the first Frozen and Active; the second hiding counts its 30s from
    // zero again.
    EXPECT_EQ(lifecycleCalls(*view).size(), 2) << "the clock started over";
    pass(1s, *keeper);

    EXPECT_EQ(lifecycleCalls(*view),
              (QStringList{"Lifecycle Frozen", "Lifecycle Active", "Lifecycle Frozen"}));
}

TEST_F(HiddenViewKeeperTest, DestroyedViewsAreForgotten)
{
    auto keeper = makeKeeper(30s, 300s);
    // The keeper takes a view the fixture owns and destroys with `views.clear()`.
    keeper->viewHidden(5, makeView(5));
    ASSERT_TRUE(keeper->isKept(5));

    views.clear(); // Close All destroys every view

    EXPECT_FALSE(keeper->isKept(5));
    // After the view is gone, neither an hour of steps nor showing the slot reaches it.
    pass(1h, *keeper); // no step reaches for the destroyed view
    keeper->viewShown(5);
    EXPECT_FALSE(keeper->isKept(5));
}

} // namespace
