// Hidden views put to sleep and woken again, over scriptable views.

#include "brivane/window/hiddenviewkeeper.h"
#include "tests/support/fakebrowserview.h"
#include "tests/support/qtprinters.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

using namespace std::chrono_literals;

// An hour is far longer than any wait in these tests, so a step scheduled with this delay never
// fires while a test runs.
constexpr auto kNever = std::chrono::hours(1);

// The lifecycle requests a view received, in order.
QStringList lifecycleCalls(const FakeBrowserView &view)
{
    // Keeps only the entries that start with "Lifecycle ", in the order they were recorded, so the
    // assertions see state requests and ignore the view's other calls.
    QStringList calls;
    for (const QString &call : view.calls())
        if (call.startsWith(QLatin1String("Lifecycle ")))
            calls << call;
    return calls;
}

class HiddenViewKeeperTest : public ::testing::Test
{
protected:
    // The vector owns each view, so clearing it destroys them all; the returned pointer stays
    // valid only until then.
    FakeBrowserView *makeView(int slot)
    {
        views.push_back(std::make_unique<FakeBrowserView>(slot, &parentWidget));
        return views.back().get();
    }

    // Runs the event loop until the view reports `state`, for at most 5000 ms, and returns false
    // on timeout so an ASSERT ends the test instead of hanging it.
    static bool waitUntil(const FakeBrowserView &view, ViewLifecycle state)
    {
        return QTest::qWaitFor([&] { return view.lifecycleState() == state; }, 5000);
    }

    // Members are destroyed in reverse order, so `views` goes before `parentWidget`, and each view
    // leaves its parent before the parent could delete it a second time.
    QWidget parentWidget;
    std::vector<std::unique_ptr<FakeBrowserView>> views;
};

TEST_F(HiddenViewKeeperTest, HiddenViewIsFrozenThenDiscardedAndActiveWhenShown)
{
    // A freeze delay of 0 ms and a discard delay of 20 ms: the view is expected to go through
    // Frozen before it reaches Discarded.
    HiddenViewKeeper keeper(0ms, 20ms);
    FakeBrowserView *view = makeView(2);

    keeper.viewHidden(2, view);
    // Even with a 0 ms freeze delay, viewHidden itself must not request anything; the step only
    // comes from the event loop.
    EXPECT_TRUE(lifecycleCalls(*view).isEmpty()) << "nothing happens before the delay";
    ASSERT_TRUE(waitUntil(*view, ViewLifecycle::Discarded));
    EXPECT_EQ(keeper.stateOf(2), ViewLifecycle::Discarded);

    // Showing a discarded view is expected to add exactly one Active request, after which the slot
    // is no longer kept.
    keeper.viewShown(2);

    EXPECT_EQ(lifecycleCalls(*view),
              (QStringList{"Lifecycle Frozen", "Lifecycle Discarded", "Lifecycle Active"}));
    EXPECT_FALSE(keeper.isKept(2));
}

// One scenario: the two delays, the state to wait for before showing the view again, and the full
// sequence of lifecycle requests expected at the end.
struct ShownCase
{
    const char *name;
    std::chrono::milliseconds freezeAfter;
    std::chrono::milliseconds discardAfter;
    ViewLifecycle reachedBeforeShown;
    QStringList expected;
};

// gtest prints a parameter through PrintTo, so failure messages show the case name instead of raw
// bytes.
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
    HiddenViewKeeper keeper(c.freezeAfter, c.discardAfter);
    FakeBrowserView *view = makeView(3);

    keeper.viewHidden(3, view);
    ASSERT_TRUE(waitUntil(*view, c.reachedBeforeShown));
    // With an hour-long discard delay, a frozen view must stay frozen; in BeforeFreezing the view
    // is already Active, so the wait returns at once and no request may follow.
    QTest::qWait(30); // no further step comes in the meantime
    keeper.viewShown(3);
    QTest::qWait(30); // and none after it was shown

    EXPECT_EQ(lifecycleCalls(*view), c.expected);
}

// The last argument turns each case's name into the test name's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownAgainTest,
    ::testing::Values(ShownCase{"BeforeFreezing", kNever, kNever, ViewLifecycle::Active, {}},
                      ShownCase{"WhileFrozen",
                                0ms,
                                kNever,
                                ViewLifecycle::Frozen,
                                {"Lifecycle Frozen", "Lifecycle Active"}}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

// Slot 2 is shown before the event loop runs, so its pending freeze is cancelled, while slot 1's
// freeze still happens.
TEST_F(HiddenViewKeeperTest, ViewsAreKeptPerSlot)
{
    HiddenViewKeeper keeper(0ms, kNever);
    FakeBrowserView *closed = makeView(1);
    FakeBrowserView *shownSoon = makeView(2);

    keeper.viewHidden(1, closed);
    keeper.viewHidden(2, shownSoon);
    keeper.viewShown(2);
    ASSERT_TRUE(waitUntil(*closed, ViewLifecycle::Frozen));
    QTest::qWait(30);

    EXPECT_EQ(lifecycleCalls(*closed), QStringList{"Lifecycle Frozen"});
    EXPECT_TRUE(lifecycleCalls(*shownSoon).isEmpty());
}

TEST_F(HiddenViewKeeperTest, HiddenAgainAfterShownStartsOver)
{
    HiddenViewKeeper keeper(0ms, kNever);
    FakeBrowserView *view = makeView(4);
    keeper.viewHidden(4, view);
    ASSERT_TRUE(waitUntil(*view, ViewLifecycle::Frozen));
    keeper.viewShown(4);

    keeper.viewHidden(4, view);
    // Hiding the view a second time starts its schedule over, so a third request, Frozen again, is
    // expected.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lifecycleCalls(*view).size() == 3; }, 5000));

    EXPECT_EQ(lifecycleCalls(*view),
              (QStringList{"Lifecycle Frozen", "Lifecycle Active", "Lifecycle Frozen"}));
}

TEST_F(HiddenViewKeeperTest, DestroyedViewsAreForgotten)
{
    HiddenViewKeeper keeper(20ms, 40ms);
    // Freeze after 20 ms and discard after 40 ms, so the 80 ms wait below lasts beyond both steps.
    keeper.viewHidden(5, makeView(5));
    ASSERT_TRUE(keeper.isKept(5));

    views.clear(); // Close All destroys every view

    // The keeper must drop the slot as soon as the view is destroyed, before the event loop has
    // run.
    EXPECT_FALSE(keeper.isKept(5));
    QTest::qWait(80); // no step reaches for the destroyed view
    // Showing a slot that is no longer kept is expected to do nothing.
    keeper.viewShown(5);
    EXPECT_FALSE(keeper.isKept(5));
}

} // namespace
