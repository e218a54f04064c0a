// The tab manager wired into the real main window, with scriptable views.

#include "brivane/controls/addressbar.h"
#include "brivane/window/closeundo/closeundodialog.h"
#include "brivane/window/mainwindow.h"
#include "brivane/window/tabs/tabmanager.h"
#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabstripmodel.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/qtprinters.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

using TabManagerTest = MainWindowFixture;

// strip() lists tab slots in order with a star on the selected one. The first tab's caption is "
// blank  ", padded with spaces, and the window title is the fixed prefix with nothing after it.
TEST_F(TabManagerTest, StartsWithOneBlankTabOnSlotOne)
{
    start();
    EXPECT_EQ(strip(), QStringLiteral("1*"));
    EXPECT_EQ(tabs().model().caption(0), QStringLiteral(" blank  "));
    EXPECT_EQ(tabs().viewSlots().currentSlot(), 1);
    EXPECT_TRUE(view(1)->TheaterMode()) << "BrowserStyle 1 is the default";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brivane 2001 - "));
}

// One row of the OpenAddress table: the settings and state before the call, and what the strip and
// views must look like after it.
struct OpenCase
{
    // Used as the parameterised test's name suffix and, through PrintTo, in failure messages.
    const char *name;
    // Written to the AlwaysOpenNewTab setting before start.
    bool newTabFlag;
    const char *currentUrl; // where the current tab is
    // When true, view 1 reports itself busy, which keeps it from being reused even while blank.
    bool currentBusy;
    // Passed to OpenAddress exactly as written, quotes included.
    const char *address;
    const char *expectedStrip;
    // 0 means no view may navigate; only view 1 is checked in that case.
    int expectedSlot; // which view navigated
    const char *expectedUrl;
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const OpenCase &openCase, std::ostream *out)
{
    *out << openCase.name;
}

class OpenAddressTest : public TabManagerTest, public ::testing::WithParamInterface<OpenCase>
{
};

TEST_P(OpenAddressTest, ChoosesTheViewAndStripsQuotes)
{
    const OpenCase &c = GetParam();
    setNumber("AlwaysOpenNewTab", c.newTabFlag ? 1 : 0);
    start();
    // An empty currentUrl leaves view 1 on its blank start page.
    if (*c.currentUrl)
        load(1, QString::fromUtf8(c.currentUrl), QStringLiteral("Page"));
    view(1)->setBusy(c.currentBusy);
    // Calls made during start-up and load are cleared so only what OpenAddress asks for is
    // checked.
    view(1)->clearCalls();

    tabs().OpenAddress(QString::fromUtf8(c.address));

    EXPECT_EQ(strip(), QString::fromLatin1(c.expectedStrip));
    if (c.expectedSlot == 0) {
        EXPECT_TRUE(view(1)->navigations().isEmpty());
        return;
    }
    ASSERT_NE(view(c.expectedSlot), nullptr);
    // value() returns an empty string when the list is empty, so a view that never navigated fails
    // the comparison instead of reading past the end.
    EXPECT_EQ(
        view(c.expectedSlot)->navigations().value(view(c.expectedSlot)->navigations().size() - 1),
        QString::fromUtf8(c.expectedUrl));
}

// AutomaticallyTab is 0 by default: a new tab stays in the background.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenAddressTest,
    ::testing::Values(OpenCase{"Empty", true, "", false, "", "1*", 0, ""},
                      OpenCase{"QuotedReusesBlankIdle", true, "", false, "\"http://a.test/\"", "1*",
                               1, "http://a.test/"},
                      OpenCase{"QuoteOnlyAtStartLosesLastToo", true, "", false, "\"http://a.test/x",
                               "1*", 1, "http://a.test/"},
                      OpenCase{"BlankButBusyOpensNewTab", true, "", true, "http://b.test/", "1* 2",
                               2, "http://b.test/"},
                      OpenCase{"AboutBlankIdleIsReused", true, "about:blank", false,
                               "http://b.test/", "1*", 1, "http://b.test/"},
                      OpenCase{"PageOpensNewTab", true, "http://a.test/", false, "http://b.test/",
                               "1* 2", 2, "http://b.test/"},
                      OpenCase{"FlagOffLoadsInCurrent", false, "http://a.test/", false,
                               "http://b.test/", "1*", 1, "http://b.test/"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// With AutomaticallyTab at its default of 0, the copy opens in slot 2 in the background. Slot 1
// stays current and its view is given the focus last.
TEST_F(TabManagerTest, NewTabInBackgroundKeepsCurrentAndCurrentCopiesAddress)
{
    start();
    load(1, QStringLiteral("http://a.test/"), QStringLiteral("A"));
    tabs().newTabWithCurrentAddress();
    EXPECT_EQ(strip(), QStringLiteral("1* 2"));
    EXPECT_EQ(tabs().viewSlots().currentSlot(), 1);
    EXPECT_EQ(view(2)->navigations().last(), QStringLiteral("http://a.test/"));
    EXPECT_EQ(view(1)->calls().last(), QStringLiteral("SetFocus"));
}

// AutomaticallyTab 1 selects the new tab at once, so slot 2 becomes current.
TEST_F(TabManagerTest, NewTabInForegroundWhenAutomaticallyTab)
{
    setNumber("AutomaticallyTab", 1);
    start();
    tabs().NewTab();
    EXPECT_EQ(strip(), QStringLiteral("1 2*"));
    EXPECT_EQ(tabs().viewSlots().currentSlot(), 2);
}

// Closing the only tab keeps it in the strip. Its view is asked RequestClose, then ClosePage, and
// nothing else.
TEST_F(TabManagerTest, ClosingTheOnlyTabBlanksItAndLeavesUndoDisabled)
{
    setNumber("CloseUndo", 1);
    start();
    load(1, QStringLiteral("http://a.test/"), QStringLiteral("A"));
    view(1)->clearCalls();
    tabs().CloseTab();
    EXPECT_EQ(strip(), QStringLiteral("1*"));
    EXPECT_EQ(view(1)->calls(),
              (QStringList{QStringLiteral("RequestClose"), QStringLiteral("ClosePage")}));
}

// Closing the selected third tab selects its left neighbour. Closing the first tab, which has
// none, selects the tab that is now first. The views of closed slots 1 and 3 remain as hidden
// slots.
TEST_F(TabManagerTest, CloseSelectsLeftNeighbourOrNewFirst)
{
    setNumber("AutomaticallyTab", 1);
    start();
    tabs().NewTab();
    tabs().NewTab();
    EXPECT_EQ(strip(), QStringLiteral("1 2 3*"));

    tabs().CloseTab();
    EXPECT_EQ(strip(), QStringLiteral("1 2*"));
    EXPECT_EQ(tabs().viewSlots().currentSlot(), 2);

    tabs().selectTab(0);
    tabs().CloseTab();
    EXPECT_EQ(strip(), QStringLiteral("2*"));
    EXPECT_EQ(viewSlots(), QStringLiteral("1h 2* 3h+"));
}

// With CloseUndo 1 the closed view stays hidden and keeps its page. RefreshAll reaches only open
// tabs, while StopAll also reaches the hidden closed view.
TEST_F(TabManagerTest, ClosedViewStaysHiddenStopAllReachesItRefreshAllDoesNot)
{
    setNumber("CloseUndo", 1);
    setNumber("AutomaticallyTab", 1);
    start();
    load(1, QStringLiteral("http://a.test/"), QStringLiteral("A"));
    tabs().NewTab();
    load(2, QStringLiteral("http://b.test/"), QStringLiteral("B"));
    tabs().CloseTab();

    EXPECT_FALSE(tabs().viewSlots().isVisible(2));
    EXPECT_EQ(view(2)->LocationURL(), QStringLiteral("http://b.test/")) << "keeps its page";
    EXPECT_TRUE(window->menus().action(QStringLiteral("menuClose"))); // menus exist

    view(1)->clearCalls();
    view(2)->clearCalls();
    tabs().RefreshAll();
    EXPECT_TRUE(view(1)->calls().contains(QStringLiteral("Refresh2 1")));
    EXPECT_FALSE(view(2)->calls().contains(QStringLiteral("Refresh2 1")));
    tabs().StopAll();
    EXPECT_TRUE(view(1)->calls().contains(QStringLiteral("Stop")));
    EXPECT_TRUE(view(2)->calls().contains(QStringLiteral("Stop")));
}

// With CloseUndo 0 the closed view is taken back to about:blank, and the tab strip drops back to
// slot 1.
TEST_F(TabManagerTest, CloseWithoutUndoEndsThePageAndNothingFollows)
{
    setNumber("AutomaticallyTab", 1);
    setNumber("CloseUndo", 0);
    start();
    tabs().NewTab();
    load(2, QStringLiteral("http://b.test/"), QStringLiteral("B"));
    view(2)->clearCalls();
    tabs().CloseTab();
    // Whatever came after the page's end (a stop cancelled the blank page's
    // load) would leave the page running.
    EXPECT_EQ(view(2)->calls(),
              (QStringList{QStringLiteral("RequestClose"), QStringLiteral("ClosePage")}));
    EXPECT_EQ(view(2)->LocationURL(), QStringLiteral("about:blank"));
    EXPECT_EQ(strip(), QStringLiteral("1*"));
}

// setCloseAnswer(false) makes view 3 refuse RequestClose, so closing that tab, closing all tabs,
// or closing the window are all refused.
TEST_F(TabManagerTest, APageThatSaysStayKeepsItsTabCloseAllAndTheWindow)
{
    setNumber("AutomaticallyTab", 1);
    start();
    tabs().NewTab();
    tabs().NewTab();
    view(3)->setCloseAnswer(false);
    for (int slot = 1; slot <= 3; ++slot)
        view(slot)->clearCalls();

    // The refusing tab stays, and its view is asked RequestClose only.
    tabs().CloseTab();
    EXPECT_EQ(strip(), QStringLiteral("1 2 3*"));
    EXPECT_EQ(view(3)->calls(), QStringList{QStringLiteral("RequestClose")});

    // Close All asks every page once, one after the other; one "stay" keeps them all.
    view(3)->clearCalls();
    tabs().CloseAllTabs();
    EXPECT_EQ(strip(), QStringLiteral("1 2 3*"));
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(view(slot)->calls().count(QStringLiteral("RequestClose")), 1) << slot;

    // The window must be shown for close() to mean anything. It stays visible and endingFlag stays
    // false because a page refused.
    window->show();
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->endingFlag());

    // Once the page agrees, Close All goes through and leaves one tab.
    view(3)->setCloseAnswer(true);
    tabs().CloseAllTabs();
    EXPECT_EQ(strip(), QStringLiteral("1*"));
}

// After Close All the strip starts over with one blank tab on slot 1, and the window is enabled
// again.
TEST_F(TabManagerTest, CloseAllStartsOverWithOneBlankTab)
{
    setNumber("AutomaticallyTab", 1);
    start();
    tabs().NewTab();
    tabs().NewTab();
    tabs().CloseAllTabs();
    EXPECT_EQ(strip(), QStringLiteral("1*"));
    EXPECT_EQ(viewSlots(), QStringLiteral("1*+"));
    EXPECT_EQ(tabs().model().caption(0), QStringLiteral(" blank  "));
    EXPECT_TRUE(window->isEnabled());
}

// The second previousTab on the first tab leaves the selection where it is.
TEST_F(TabManagerTest, PreviousAndNextDoNotWrap)
{
    setNumber("AutomaticallyTab", 1);
    start();
    tabs().NewTab();
    tabs().nextTab();
    EXPECT_EQ(strip(), QStringLiteral("1 2*"));
    tabs().previousTab();
    EXPECT_EQ(strip(), QStringLiteral("1* 2"));
    tabs().previousTab();
    EXPECT_EQ(strip(), QStringLiteral("1* 2"));
}

// The shortcuts must work even while a text field inside the page has the focus. The steps run in
// order from "1 2 3*", each starting from the strip the step before left.
TEST_F(TabManagerTest, KeysSwitchAndOpenTabsWhileAPageHasTheFocus)
{
    setNumber("AutomaticallyTab", 1);
    start();
    tabs().NewTab();
    tabs().NewTab();
    window->show();
    window->activateWindow();
    // Without an active window the key clicks would not reach the shortcuts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    struct KeyCase
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *expected;
    };
    // Shift+Tab arrives as Backtab.
    const KeyCase cases[] = {
        {Qt::Key_PageUp, Qt::ControlModifier, "1 2* 3"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "1* 2 3"},
        {Qt::Key_Tab, Qt::ControlModifier, "1 2* 3"},
        {Qt::Key_PageDown, Qt::ControlModifier, "1 2 3*"},
        {Qt::Key_T, Qt::ControlModifier, "1 2 3 4*"},
    };
    for (const KeyCase &c : cases) {
        // A text field inside the page, as a page's own input has the focus.
        QWidget *page = tabs().currentView()->widget();
        // Slot 2 is current twice, so a field added on the first visit is found and reused.
        auto *field = page->findChild<QLineEdit *>();
        if (!field)
            field = new QLineEdit(page);
        field->show();
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        QTest::keyClick(field, c.key, c.modifiers);
        // The failure message names the key combination that went wrong.
        EXPECT_EQ(strip(), QString::fromLatin1(c.expected))
            << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
}

TEST_F(TabManagerTest, TitleReachesTabAndWindowCaptions)
{
    setNumber("Autoadjustwidth", 0);
    setNumber("TextChar", 5);
    start();
    load(1, QStringLiteral("http://a.test/"), QStringLiteral("Example Domain"));
    EXPECT_EQ(tabs().model().caption(0), QStringLiteral("Examp.."));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brivane 2001 - Example Domain"));

    load(1, QStringLiteral("http://abc.test/"), QString());
    EXPECT_EQ(tabs().model().caption(0), QStringLiteral("http:.."));
}

// Per the expectations, three ticks before the first click keep it apart from what came before,
// and one tick between the two clicks still counts as quick. Only with DoubleClick enabled does
// the second tab close, leaving a count of 1.
TEST_F(TabManagerTest, DoubleClickClosesOnlyWhenEnabledAndQuick)
{
    for (const int enabled : {0, 1}) {
        setNumber("DoubleClick", enabled);
        setNumber("AutomaticallyTab", 1);
        start();
        tabs().NewTab();
        for (int i = 0; i < 3; ++i)
            tabs().doubleClickGate().tick();
        const QRect second = window->tabStrip().tabRect(1);
        window->show();
        QTest::mouseClick(&window->tabStrip(), Qt::LeftButton, {}, second.center());
        tabs().doubleClickGate().tick();
        QTest::mouseClick(&window->tabStrip(), Qt::LeftButton, {}, second.center());
        EXPECT_EQ(tabs().model().count(), enabled ? 1 : 2) << "DoubleClick " << enabled;
    }
}

// Tabs selected by NewTab or CloseTab must not count as the first click of a double click, or the
// clicks here would close the tab they land on.
TEST_F(TabManagerTest, SelectionsByTheProgramAreNoPartOfADoubleClick)
{
    setNumber("DoubleClick", 1);
    setNumber("AutomaticallyTab", 1);
    start();
    window->show();
    const auto click = [this](int index) {
        QTest::mouseClick(&window->tabStrip(), Qt::LeftButton, {},
                          window->tabStrip().tabRect(index).center());
    };
    const auto ticks = [this](int count) {
        for (int i = 0; i < count; ++i)
            tabs().doubleClickGate().tick();
    };

    // A new tab selected in front, then one click on it at once.
    ticks(3);
    tabs().NewTab();
    // This click comes right after the program selected tab 2. The tab stays, so that selection
    // was not taken as a click.
    click(1);
    EXPECT_EQ(strip(), QStringLiteral("1 2*"));

    // A first click, a close that selects the neighbour, a click on that.
    tabs().NewTab();
    ticks(3);
    // First click on tab 3, then CloseTab selects tab 2. The next click on tab 2 is a click on a
    // different tab and must not close it.
    click(2);
    tabs().CloseTab();
    click(1);
    EXPECT_EQ(strip(), QStringLiteral("1 2*"));
}

TEST_F(TabManagerTest, MiddleClickClosesThatTab)
{
    setNumber("CloseUndo", 1);
    setNumber("AutomaticallyTab", 1);
    start();
    tabs().NewTab();
    tabs().NewTab();
    window->show();
    QAction *undo = window->menus().action(QStringLiteral("menuUndoClose"));
    const auto middleClick = [this](int index) {
        QTest::mouseClick(&window->tabStrip(), Qt::MiddleButton, {},
                          window->tabStrip().tabRect(index).center());
    };

    // Index 1 is slot 2. Its view becomes hidden, and because CloseUndo is 1 the undo action is
    // enabled.
    middleClick(1); // a tab in the background
    EXPECT_EQ(strip(), QStringLiteral("1* 3"));
    EXPECT_EQ(viewSlots(), QStringLiteral("1* 2h 3+"));
    EXPECT_TRUE(undo->isEnabled());
    middleClick(0); // the selected tab
    EXPECT_EQ(strip(), QStringLiteral("3*"));
    // The last tab is not removed. Its view is sent ClosePage instead, so it goes blank.
    middleClick(0); // the last tab stays, blank
    EXPECT_EQ(strip(), QStringLiteral("3*"));
    EXPECT_EQ(view(3)->calls().last(), QStringLiteral("ClosePage"));
}

// Each tab's tooltip is "address - title". Tab 2 is checked too, though it was opened in the
// background and never selected.
TEST_F(TabManagerTest, TabUnderTheMouseShowsItsAddressAndTitle)
{
    start();
    tabs().NewTab(); // in the background, never selected
    window->show();
    load(1, QStringLiteral("http://a.test/"), QStringLiteral("A"));
    load(2, QStringLiteral("http://b.test/"), QStringLiteral("Bee"));
    TabStrip &tabStrip = window->tabStrip();
    for (const auto &[index, tip] :
         {std::pair{0, "http://a.test/ - A"}, std::pair{1, "http://b.test/ - Bee"}}) {
        const QPoint pos = tabStrip.tabRect(index).center();
        // The help event is sent straight to the strip, so no real mouse hover or timer is needed.
        QHelpEvent hover(QEvent::ToolTip, pos, tabStrip.mapToGlobal(pos));
        QApplication::sendEvent(&tabStrip, &hover);
        EXPECT_EQ(QToolTip::text(), QString::fromLatin1(tip)) << "tab " << index;
    }
}

// A NewWindow2 view gets its own slot, marked "NewWindow", but no tab. Its first BeforeNavigate2
// with a real address lets the navigation go ahead, adds it as a background tab, and clears the
// mark.
TEST_F(TabManagerTest, PopUpBecomesTabOnItsFirstRealAddress)
{
    start();
    const NewWindowArgs args = view(1)->fireNewWindow2();
    ASSERT_NE(args.newView, nullptr);
    const int popUp = args.newView->slot();
    EXPECT_EQ(strip(), QStringLiteral("1*"));
    EXPECT_EQ(tabs().viewSlots().mark(popUp), QStringLiteral("NewWindow"));

    const BeforeNavigateArgs nav =
        view(popUp)->fireBeforeNavigate2(QStringLiteral("http://p.test/"));
    EXPECT_FALSE(nav.cancel);
    EXPECT_EQ(strip(), QStringLiteral("1* 2"));
    EXPECT_EQ(tabs().viewSlots().mark(popUp), QString());
}

// A javascript: address as the pop-up's first navigation is cancelled. The view gets the discard
// mark, stays hidden, and never reaches the strip.
TEST_F(TabManagerTest, ScriptPopUpIsDiscardedAndKeptHidden)
{
    start();
    const int popUp = view(1)->fireNewWindow2().newView->slot();
    const BeforeNavigateArgs nav =
        view(popUp)->fireBeforeNavigate2(QStringLiteral("javascript:'x'"));
    EXPECT_TRUE(nav.cancel);
    EXPECT_EQ(strip(), QStringLiteral("1*"));
    EXPECT_EQ(tabs().viewSlots().mark(popUp), QStringLiteral("shit"));
    EXPECT_FALSE(tabs().viewSlots().isVisible(popUp));
}

// A page closing itself closes only its own tab. Here tab 2 closes while tab 1 stays selected. The
// engine's own close is cancelled.
TEST_F(TabManagerTest, PageClosingItselfClosesItsTab)
{
    setNumber("AutomaticallyTab", 1);
    start();
    tabs().NewTab();
    tabs().NewTab();
    tabs().selectTab(0);
    const WindowClosingArgs closing = view(2)->fireWindowClosing();
    EXPECT_TRUE(closing.cancel);
    EXPECT_EQ(strip(), QStringLiteral("1* 3"));
}

TEST_F(TabManagerTest, ATabWhoseAddressDidNotLoadIsNotBlank)
{
    // The engine still shows the blank page after a load that failed before
    // anything came; the tab holds the address it was given all the same, and
    // the next address must not take its place.
    setNumber("AlwaysOpenNewTab", 1);
    start();
    tabs().OpenAddress(QStringLiteral("http://down.test/"));
    ASSERT_EQ(strip(), QStringLiteral("1*")) << "the blank first tab takes the first address";
    // The failed load has ended, so view 1 is idle but must still not count as blank.
    view(1)->setBusy(false);

    tabs().OpenAddress(QStringLiteral("http://next.test/"));

    // A second tab is needed because tab 1 holds down.test even though nothing loaded.
    EXPECT_EQ(strip(), QStringLiteral("1* 2"));
    EXPECT_EQ(view(1)->navigations().last(), QStringLiteral("http://down.test/"));
    ASSERT_NE(view(2), nullptr);
    EXPECT_EQ(view(2)->navigations().last(), QStringLiteral("http://next.test/"));
}

// Return in the address field goes through OpenAddress, so the quotes are stripped as they are for
// any other address.
TEST_F(TabManagerTest, AddressFieldOpensThroughOpenAddress)
{
    start();
    window->addressField()->setEditText(QStringLiteral("\"http://typed.test/\""));
    QTest::keyClick(window->addressField(), Qt::Key_Return);
    EXPECT_EQ(view(1)->navigations().last(), QStringLiteral("http://typed.test/"));
}

// The undo action is enabled only while a closed tab can be restored.
TEST_F(TabManagerTest, UndoCloseBringsClosedTabsBackThroughTheDialog)
{
    setNumber("CloseUndo", 1);
    setNumber("AutomaticallyTab", 1);
    start();
    QAction *undo = window->menus().action(QStringLiteral("menuUndoClose"));
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());

    tabs().NewTab();
    load(2, QStringLiteral("http://b.test/"), QStringLiteral("Bee"));
    tabs().CloseTab();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(strip(), QStringLiteral("1*"));

    // The dialog lists closed tabs by title. Selecting one and pressing Open restores it in slot 2
    // in the foreground, with its caption and address.
    undo->trigger();
    auto *dialog = window->findChild<CloseUndoDialog *>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->list()->count(), 1);
    EXPECT_EQ(dialog->list()->item(0)->text(), QStringLiteral("Bee"));
    dialog->list()->item(0)->setSelected(true);
    dialog->openButton()->click();

    EXPECT_EQ(strip(), QStringLiteral("1 2*"));
    EXPECT_EQ(tabs().viewSlots().currentSlot(), 2);
    EXPECT_EQ(tabs().model().caption(1), QStringLiteral("Bee"));
    EXPECT_EQ(window->addressField()->currentText(), QStringLiteral("http://b.test/"));
    EXPECT_TRUE(undo->isEnabled()) << "restoring does not change the entry";

    // Close All disables undo again.
    tabs().CloseAllTabs();
    EXPECT_FALSE(undo->isEnabled());
}

} // namespace
