// Close undo against the real tab manager and main window with scriptable
// views: tabs closed there are listed, put to sleep and given back.

#include "brivane/language/uilanguage.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/closeundo/closeundodialog.h"
#include "brivane/window/closeundo/closeundolist.h"
#include "brivane/window/closeundo/hiddenviewkeeper.h"
#include "brivane/window/mainwindow.h"
#include "brivane/window/tabs/tabmanager.h"
#include "brivane/window/tabs/tabstripmodel.h"
#include "common/appsettings/appsettings.h"
#include "platform/storebackend.h"
#include "tests/support/casename.h"
#include "tests/support/fakebrowserview.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdirs.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using namespace std::chrono_literals;

// Starts a main window with CloseUndo and AutomaticallyTab set to 1. It builds a close-undo list
// over the tab manager's view slots and connects a keeper that freezes hidden views at once and
// does not discard them for an hour.
class CloseUndoTabManagerTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The numbers are written before start(), so they are already set when the window starts.
        setNumber("CloseUndo", 1);
        setNumber("AutomaticallyTab", 1);
        start();
        // Built after start() over the tab manager's slots; the lambda asks the tab manager for a
        // slot's view each time the list needs one.
        list = std::make_unique<CloseUndoList>(tabs().viewSlots(),
                                               [this](int slot) { return tabs().view(slot); });
        // Wired as the window wires its own keeper, with no delay.
        QObject::connect(&tabs(), &TabManager::viewHidden, &keeper, &HiddenViewKeeper::viewHidden);
        // From here on, every view the tab manager hides or shows reaches the keeper.
        QObject::connect(&tabs(), &TabManager::viewShown, &keeper, &HiddenViewKeeper::viewShown);
    }

    // Closes the tab of `slot` as the user would.
    void closeTabOf(int slot)
    {
        // CloseTab acts on the selected tab, so the tab of `slot` is selected first.
        tabs().selectTab(tabs().TabOfSlot(slot));
        tabs().CloseTab();
    }

    // Gives "slot:title" pairs joined by spaces, in list order, such as "2:B 4:D".
    QString listed() const
    {
        QStringList parts;
        for (const CloseUndoEntry &entry : list->entries())
            parts << QStringLiteral("%1:%2").arg(entry.slot).arg(entry.title);
        return parts.join(QLatin1Char(' '));
    }

    // A 0ms freeze delay freezes a view as it is hidden; the one-hour discard delay keeps views
    // from being discarded while a test runs.
    HiddenViewKeeper keeper{0ms, std::chrono::hours(1)};
    std::unique_ptr<CloseUndoList> list;
};

TEST_F(CloseUndoTabManagerTest, ClosedTabsListInCreationOrderAndComeBackAwake)
{
    // The first tab and three new ones give slots 1 to 4.
    for (int i = 0; i < 3; ++i)
        tabs().NewTab();
    // Each view gets its own address and title, so the list shows which slot is which.
    for (const auto &[slot, name] :
         {std::pair{1, "A"}, std::pair{2, "B"}, std::pair{3, "C"}, std::pair{4, "D"}})
        factory.view(slot)->finishLoad(QStringLiteral("http://%1.test/").arg(name),
                                       QString::fromLatin1(name));
    // Closed out of slot order, to show that the list follows slot order and not the order of
    // closing.
    closeTabOf(3);
    closeTabOf(4);
    closeTabOf(2);
    ASSERT_EQ(tabs().model().toString(), QStringLiteral("1*"));
    // Waits until slot 3 is frozen, so giving it back has to wake it; its calls are then cleared
    // so that only the calls from the restore are checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return keeper.stateOf(3) == ViewLifecycle::Frozen; }));
    factory.view(3)->clearCalls();

    CloseUndoDialog dialog([this] { return list->entries(); },
                           [this](int slot) { tabs().restoreView(slot); }, *language, window.get());
    dialog.show();
    ASSERT_EQ(listed(), QStringLiteral("2:B 3:C 4:D"));
    ASSERT_EQ(dialog.list()->count(), 3);
    // Row 1 of "2:B 3:C 4:D" is slot 3.
    dialog.list()->setCurrentRow(1);
    QTest::mouseClick(dialog.openButton(), Qt::LeftButton);

    // The middle one is back, selected and current, with its page untouched.
    EXPECT_EQ(tabs().model().toString(), QStringLiteral("1 3*"));
    EXPECT_EQ(tabs().viewSlots().currentSlot(), 3);
    // No Navigate call means the page was given back without being loaded again.
    EXPECT_EQ(factory.view(3)->calls().filter(QStringLiteral("Navigate")), QStringList());
    EXPECT_TRUE(factory.view(3)->calls().contains(QStringLiteral("Lifecycle Active")));
    EXPECT_EQ(listed(), QStringLiteral("2:B 4:D"));

    // Close All destroys the hidden views too, so the list empties and the keeper lets go of slot
    // 2.
    tabs().CloseAllTabs();
    EXPECT_EQ(listed(), QString());
    EXPECT_FALSE(keeper.isKept(2));
}

struct KeptCase
{
    const char *name;
    int closeUndo;
    // Same value the test writes to the CloseUndo setting before closing tabs.
    int closed; // tabs closed, the oldest first
    int kept;   // of them, the newest this many keep their views
};

void PrintTo(const KeptCase &keptCase, std::ostream *out)
{
    *out << keptCase.name;
}

class KeptViewsTest : public CloseUndoTabManagerTest, public ::testing::WithParamInterface<KeptCase>
{
};

TEST_P(KeptViewsTest, OnlyTabsCloseUndoCanGiveBackKeepTheirViews)
{
    const KeptCase &c = GetParam();
    setNumber("CloseUndo", c.closeUndo);
    // With closed = 3 there are 4 slots: 1 to 3 are closed, the oldest first, and slot 4 stays
    // open.
    const int slotCount = c.closed + 1; // and one tab stays open
    for (int slot = 2; slot <= slotCount; ++slot)
        tabs().NewTab();
    for (int slot = 1; slot <= c.closed; ++slot)
        closeTabOf(slot);
    ASSERT_EQ(tabs().model().count(), 1);

    QList<int> expected;
    // Expected views run from slot closed - kept + 1 to the last slot. For UndoOn that is 3 - 3 +
    // 1 = 1, so slots 1 to 4; for UndoOff it is 4, so only the open tab.
    for (int slot = c.closed - c.kept + 1; slot <= slotCount; ++slot)
        expected << slot;
    // A slot counts as alive while the factory still has a view for it.
    const auto alive = [&] {
        QList<int> slotsWithViews;
        for (int slot = 1; slot <= slotCount; ++slot)
            if (factory.view(slot))
                slotsWithViews << slot;
        return slotsWithViews;
    };
    // Views may go away after the tabs close, so the check waits up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive() == expected; }, 2000))
        << "views left: " << alive().size() << " of " << slotCount << ", expected "
        << expected.size();
    EXPECT_EQ(list->entries().size(), c.kept);
    if (c.kept > 0) {
        // The first entry is the oldest closed slot that kept its view.
        EXPECT_EQ(list->entries().constFirst().slot, expected.constFirst());
    }
}

// The third case closes two tabs more than the bound, so the two oldest views go: slots 1 and 2.
INSTANTIATE_TEST_SUITE_P(Cases, KeptViewsTest,
                         ::testing::Values(KeptCase{"UndoOff", 0, 3, 0},
                                           KeptCase{"UndoOn", 1, 3, 3},
                                           KeptCase{"UndoOnPastItsBound", 1,
                                                    TabManager::kKeptHiddenViews + 2,
                                                    TabManager::kKeptHiddenViews}),
                         CaseName());

} // namespace
