// The plug-in host in the main window, with the tests' recording plug-in in
// the program folder: the Tools menu items, the bar, the calls at the
// window's moments and the command channel.

#include "brivane/controls/addressbar.h"
#include "brivane/plugins/plugincall.h"
#include "brivane/plugins/pluginhost.h"
#include "brivane/window/layout/viewarea.h"
#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabwidthrule.h"
#include "common/windowhandle/windowhandle.h"
#include "plugininstall.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace {

TEST_F(PlugInHostWindow, ToolsMenuPairsItemsWithSlotsAndEveryPlugInHearsTheFirstPage)
{
    // Descriptor b names class Missing, for which no object is made, so slot 2 stays empty while
    // slots 1 and 3 hold recording objects.
    install({QStringLiteral("a:Recorder:&First"), QStringLiteral("b:Missing:&Second"),
             QStringLiteral("c:Recorder:&Third")});
    start();
    // Item 0 is the "(Empty)" entry, hidden once any descriptor is found; each descriptor's item
    // keeps its position even when its object was not made (it is only hidden), so item index i
    // still pairs with slot i.
    EXPECT_EQ(items(), QStringLiteral("(hidden)(Empty) &First (hidden)&Second &Third"));
    EXPECT_FALSE(slot(2));
    ASSERT_TRUE(slot(3));
    // A live plug-in hears bvStart before anything else, then a URLChange for the window's first
    // page.
    EXPECT_EQ(calls(3).value(0), QStringLiteral("bvStart"));
    EXPECT_TRUE(calls(3).value(1).startsWith(QStringLiteral("URLChange")));
    // The bar handle given to the plug-in is a non-zero id that WindowHandle::find maps back to
    // the view area's plug-in box, just as bvhWnd maps back to the main window.
    EXPECT_NE(slot(3)->property("PlugInBarhWnd").toLongLong(), 0);
    EXPECT_EQ(WindowHandle::find(slot(3)->property("PlugInBarhWnd").toLongLong()),
              window->viewArea().plugInBox());
    EXPECT_EQ(WindowHandle::find(slot(3)->property("bvhWnd").toLongLong()), window.get());
    // No native window inside: a native bar is not drawn in the window's
    // OpenGL composition, and around the pages a native window would have
    // every page frame composed once more.
    EXPECT_FALSE(window->viewArea().plugInBox()->testAttribute(Qt::WA_NativeWindow));
    EXPECT_FALSE(window->viewArea().testAttribute(Qt::WA_NativeWindow));
    EXPECT_FALSE(window->tabStrip().testAttribute(Qt::WA_NativeWindow));
}

// With no descriptors only the placeholder item exists, and it is shown but disabled, hence
// "(off)".
TEST_F(PlugInHostWindow, WithoutDescriptorsTheMenuShowsADisabledEmptyItem)
{
    start();
    EXPECT_EQ(items(), QStringLiteral("(Empty)(off)"));
}

TEST_F(PlugInHostWindow, TheBarOpensAndClosesKeepingItsWidthInTheSetting)
{
    start();
    // The setting keeps the width with a sign: negative while the bar is closed and positive while
    // open, so opening turns -2760 into 2760 and closing turns it back, and the width itself is
    // never lost.
    ASSERT_EQ(storedBar(), QStringLiteral("-2760"));
    action("menuPlugBar")->trigger(); // Ctrl+I
    EXPECT_TRUE(barOpen());
    EXPECT_EQ(storedBar(), QStringLiteral("2760"));
    EXPECT_EQ(window->viewArea().plugInBarWidth(), 2760);
    EXPECT_TRUE(window->viewArea().plugInBox()->isVisible());
    EXPECT_TRUE(action("menuPlugBar")->isEnabled());

    action("menuPlugBar")->trigger();
    EXPECT_FALSE(barOpen());
    EXPECT_EQ(storedBar(), QStringLiteral("-2760"));
    EXPECT_FALSE(window->viewArea().plugInBox()->isVisible());
}

TEST_F(PlugInHostWindow, AStoredBarWiderThanTheWindowOpensWithinItAndClosesAtOnce)
{
    // A stored width far wider than any window is clamped on start to the window's width in twips
    // less kEdgeLimitTwips, so the box always stays narrower than the window.
    configuration->write(Settings::PlugInBar, QStringLiteral("2000000000"));
    start();
    const int windowTwips = TabWidthRule::twipsFromPixels(window->width());
    EXPECT_EQ(window->viewArea().plugInBarWidth(), windowTwips - ViewArea::kEdgeLimitTwips);
    EXPECT_LT(window->viewArea().plugInBox()->width(), window->width());

    // The closing animation runs from the width shown, not the one stored.
    action("menuPlugBar")->trigger();
    EXPECT_FALSE(barOpen());
    // The value written on closing is the negated clamped width, not the huge value read at start.
    EXPECT_EQ(storedBar(), QString::number(-(windowTwips - ViewArea::kEdgeLimitTwips)));
}

TEST_F(PlugInHostWindow, ChoosingAPlugInClosesAllThenOpensTheBarForItIfItAgrees)
{
    install({QStringLiteral("a:Recorder"), QStringLiteral("b:Recorder")});
    start();
    // Calls are cleared after start so the lists below hold only what choosing a plug-in sends.
    clearCalls();
    // PlugTools index 2 is slot 2's item, because index 0 is the placeholder.
    window->plugIns().PlugTools().at(2)->trigger();
    EXPECT_TRUE(barOpen());
    EXPECT_EQ(window->plugIns().table().shownSlot, 2);
    // Every plug-in first gets NowClose; only the chosen one then gets OpenPlugInTool and, because
    // it agreed, a PlugInBarResize carrying the box's pixel width and height each multiplied by
    // 15.
    EXPECT_EQ(calls(1), QStringList{QStringLiteral("NowClose")});
    ASSERT_EQ(calls(2).size(), 3);
    EXPECT_EQ(calls(2).mid(0, 2),
              (QStringList{QStringLiteral("NowClose"), QStringLiteral("OpenPlugInTool")}));
    const QWidget *box = window->viewArea().plugInBox();
    EXPECT_EQ(
        calls(2).at(2),
        QStringLiteral("PlugInBarResize %1 %2").arg(box->width() * 15).arg(box->height() * 15));

    // A plug-in that says no: every plug-in was told to close, and their
    // "ClosePlugInBar" closed the open bar at once.
    slot(1)->setProperty("ToolAnswer", false);
    window->plugIns().PlugTools().at(1)->trigger();
    EXPECT_FALSE(barOpen());
    // shownSlot 0 means that no plug-in holds the bar.
    EXPECT_EQ(window->plugIns().table().shownSlot, 0);
}

TEST_F(PlugInHostWindow, CommandsReachTheTabsAndUnknownOnesStay)
{
    install({QStringLiteral("a:Bare"), QStringLiteral("b:Recorder")});
    start();
    // Properties are plain values read at poll time, so of two CommandStr writes before one poll
    // only the last is seen and one address is opened.
    slot(2)->setProperty("BrivaneCommand", QStringLiteral("OpenURL"));
    slot(2)->setProperty("CommandStr", QStringLiteral("http://a.example/"));
    slot(2)->setProperty("CommandStr", QStringLiteral("http://b.example/"));
    window->plugIns().PollPlugInCommands();
    EXPECT_EQ(opened(1), QStringList{QStringLiteral("http://b.example/")});

    // A command the channel does not know is not cleared: BrivaneCommand still holds it after the
    // poll.
    slot(2)->setProperty("BrivaneCommand", QStringLiteral("Close"));
    window->plugIns().PollPlugInCommands();
    EXPECT_EQ(slot(2)->property("BrivaneCommand").toString(), QStringLiteral("Close"));
}

TEST_F(PlugInHostWindow, PlugInsMaySpeakOnSubmittedAddressesAndNavigations)
{
    install({QStringLiteral("a:Recorder"), QStringLiteral("b:Recorder")});
    start();
    AddressBar *bar = window->addressField();
    // Types into the address bar's line edit and presses Return, the same path a user's submission
    // takes.
    const auto submit = [bar](const QString &typed) {
        bar->lineEdit()->setText(typed);
        QTest::keyClick(bar, Qt::Key_Return);
    };
    // Plug-ins are asked in slot order; "Cancel" from the first stops the submission, so nothing
    // opens and the second never hears AddressEnterDown.
    slot(1)->setProperty("EnterAnswer", QStringLiteral("Cancel"));
    submit(QStringLiteral("http://typed.example/"));
    EXPECT_TRUE(opened(1).isEmpty());
    EXPECT_FALSE(calls(2).join(QLatin1Char(' ')).contains(QStringLiteral("AddressEnterDown")));

    // An empty answer passes the address on, and a non-empty answer from a later plug-in replaces
    // the address that is opened.
    slot(1)->setProperty("EnterAnswer", QString());
    slot(2)->setProperty("EnterAnswer", QStringLiteral("http://replaced.example/"));
    submit(QStringLiteral("http://typed.example/"));
    EXPECT_EQ(opened(1), QStringList{QStringLiteral("http://replaced.example/")});

    clearCalls();
    // True from the first plug-in cancels the navigation before the second is asked; false lets it
    // go on.
    slot(1)->setProperty("NavigateAnswer", true);
    EXPECT_TRUE(view(1)->fireBeforeNavigate2(QStringLiteral("http://x.example/")).cancel);
    EXPECT_TRUE(calls(2).isEmpty()) << "the second plug-in is not asked";
    slot(1)->setProperty("NavigateAnswer", false);
    EXPECT_FALSE(view(1)->fireBeforeNavigate2(QStringLiteral("http://x.example/")).cancel);
}

TEST_F(PlugInHostWindow, TabChangesAndTheCloseReachEveryPlugIn)
{
    install({QStringLiteral("a:Recorder")});
    start();
    // Tab 1 gets an address and title first, so switching back to it sends URLChange with that
    // title, then that address.
    load(1, QStringLiteral("http://one.example/"), QStringLiteral("One"));
    window->tabs().NewTab();
    clearCalls();
    // Activation follows the model's selection, so the selection is set before ActivateTab.
    tabs().model().select(0);
    tabs().ActivateTab();
    EXPECT_EQ(calls(1), QStringList{QStringLiteral("URLChange One http://one.example/")});

    // Closing the window sends NowClose to every plug-in as the last call.
    window->close();
    EXPECT_EQ(calls(1).last(), QStringLiteral("NowClose"));
}

} // namespace

namespace {

TEST_F(PlugInHostWindow, SideBarPagesSwitchThroughACloseAndOneStaysPressed)
{
    // The caption "Brivane &ExBar" marks this descriptor as the side bar, which makes its slot
    // sideBarSlot.
    install({QStringLiteral("a:Recorder:Brivane &ExBar")});
    start();
    ASSERT_EQ(window->plugIns().table().sideBarSlot, 1);
    clearCalls();
    // A side-bar page action first closes every plug-in, then calls the page's own method, OpenFov
    // for favorites.
    action("menuSideFavorites")->trigger();
    EXPECT_TRUE(barOpen());
    EXPECT_EQ(calls(1).mid(0, 2),
              (QStringList{QStringLiteral("NowClose"), QStringLiteral("OpenFov")}));

    clearCalls();
    // On a page switch the recorder answers NowClose with ClosePlugInBar, the bar closes and then
    // reopens for the new page; exactly one page action stays checked.
    action("menuSideSearch")->trigger();
    EXPECT_TRUE(barOpen()) << "closed by the plug-in's ClosePlugInBar, then opened again";
    EXPECT_TRUE(calls(1).contains(QStringLiteral("OpenSearch")));
    EXPECT_TRUE(action("menuSideSearch")->isChecked());
    EXPECT_FALSE(action("menuSideFavorites")->isChecked());
    EXPECT_FALSE(action("menuSideHistory")->isChecked());

    // Releasing the pressed page asks the plug-in to close; the bar follows
    // at the next poll.
    clearCalls();
    action("menuSideSearch")->trigger();
    EXPECT_EQ(calls(1), QStringList{QStringLiteral("NowClose")});
    EXPECT_TRUE(barOpen());
    // The poll reads the plug-in's ClosePlugInBar and only then closes the bar.
    window->plugIns().PollPlugInCommands();
    EXPECT_FALSE(barOpen());
}

TEST_F(PlugInHostWindow, AWindowClosedDuringTheAnimationEndsTheProgram)
{
    start();
    int ended = 0;
    // The program-end hook is replaced by a counter, so ending the program does not end the test
    // run.
    window->setProgramEnd([&ended] { ++ended; });
    // Queued, so the close runs from the event loop that the bar animation spins, between two of
    // its steps.
    QMetaObject::invokeMethod(
        window.get(), [this] { window->close(); }, Qt::QueuedConnection);
    action("menuPlugBar")->trigger();
    EXPECT_GE(ended, 1) << "the close ran between two steps and ended the program there";
}

} // namespace
