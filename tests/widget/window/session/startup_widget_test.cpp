// The main window's start-up on a real store with scriptable views: a close
// request at any step ends it with the previous run's pages kept, an address
// given after an unclean end opens after the reopened pages, and a damaged
// window rectangle stays on the screen; an address handed over by a second
// start brings the window back. The page list names every reopened page from
// the moment it is asked for, and a held page never hides a handed-over one.

#include "brivane/window/session/startupsequence.h"
#include "tests/support/casename.h"
#include "tests/support/eventwait.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/qtprinters.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace {

const QString kPreviousList = QStringLiteral("http://one.test/;http://two.test/;");
// A place that fits the smallest screen the tests meet, so it round-trips.
const std::pair<const char *, int> kRectangle[] = {
    {"WindowLeft", 1500}, {"WindowTop", 1500}, {"WindowWidth", 9000}, {"WindowHeight", 6000}};

class StartupTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        store->CreateKey(Settings::BeforeCloseKey);
        store->WriteText(Settings::BeforeCloseKey, QStringLiteral("Url"), kPreviousList);
        store->WriteNumber(Settings::BeforeCloseKey, QStringLiteral("Close"), 1);
        for (const auto &[name, twips] : kRectangle)
            setNumber(name, twips);
    }

    void createWindow()
    {
        language = std::make_unique<UiLanguage>(
            dirs.home(), LanguageSetting{[] { return std::optional<qint32>(0); }, [](qint32) {}});
        window = std::make_unique<MainWindow>(*store, *configuration, factory, *language);
        window->setProgramEnd([this] { ++programEnds; });
    }

    QString storedList()
    {
        return store->ReadLongText(Settings::BeforeCloseKey, QStringLiteral("Url"));
    }
    NumberRead storedMark()
    {
        return store->ReadNumber(Settings::BeforeCloseKey, QStringLiteral("Close"));
    }

    // The list as the window keeps it once a few of its timer ticks have passed.
    QString listAfterTicks()
    {
        waitInEventLoop([] { return false; }, 600);
        return storedList();
    }

    QString lastNavigation(int slot)
    {
        return view(slot) && !view(slot)->navigations().isEmpty() ? view(slot)->navigations().last()
                                                                  : QString();
    }

    int programEnds = 0;
};

class CloseDuringStartup : public StartupTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(CloseDuringStartup, EndsTheStartupAndKeepsThePreviousPages)
{
    createWindow();
    QStringList ran;
    const QStringList steps = window->startup().names();
    for (const QString &step : steps)
        window->startup().insertBefore(step, QString(), [&ran, step] { ran << step; });
    const QString closeAfter = QString::fromLatin1(GetParam());
    ASSERT_TRUE(window->startup().insertAfter(closeAfter, QStringLiteral("close request"),
                                              [this] { window->closeFromSystem(); }));

    window->start(QStringLiteral("http://given.test/"));

    EXPECT_TRUE(window->endingFlag());
    EXPECT_EQ(ran.last(), closeAfter)
        << "steps ran after the close: " << ran.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(window->isVisible());
    // The previous run's pages had not been reopened yet: they stay for the next start.
    EXPECT_EQ(storedList(), kPreviousList);
    EXPECT_TRUE(storedMark().is(1));
    for (const auto &[name, twips] : kRectangle)
        EXPECT_TRUE(configuration->number(QString::fromLatin1(name)).is(twips)) << name;
    // A second request (another SIGTERM) ends the program instead of being lost.
    window->closeFromSystem();
    EXPECT_EQ(programEnds, 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, CloseDuringStartup,
                         ::testing::Values("store", "first tab", "settings", "skin", "command line",
                                           "favorites folder", "home pages"));

TEST_F(StartupTest, ACloseRequestTakesTheDefaultBrowserQuestionAway)
{
    store->DeleteValue(Settings::Root, QStringLiteral("DefauleBrowser"));
    createWindow();
    bool questionShown = false;
    QTimer::singleShot(0, window.get(), [this, &questionShown] {
        questionShown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr;
        window->closeFromSystem();
    });

    window->start(QString());

    EXPECT_TRUE(questionShown);
    EXPECT_TRUE(window->endingFlag());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Unanswered: asked again at the next start.
    EXPECT_TRUE(configuration->number(QStringLiteral("DefauleBrowser")).failed());
    EXPECT_EQ(storedList(), kPreviousList);
}

TEST_F(StartupTest, AnAddressGivenAfterAnUncleanEndOpensAfterTheReopenedPages)
{
    start(QStringLiteral("http://given.test/"));
    // The reopened pages follow the current one's load.
    view(3)->finishLoad(QStringLiteral("http://given.test/"), QStringLiteral("given"));

    // A new tab starts blank; what counts is what each was asked to open.
    EXPECT_EQ(lastNavigation(1), QStringLiteral("http://one.test/"));
    EXPECT_EQ(lastNavigation(2), QStringLiteral("http://two.test/"));
    EXPECT_EQ(lastNavigation(3), QStringLiteral("http://given.test/"));
    EXPECT_EQ(tabs().model().count(), 3);
    EXPECT_EQ(tabs().viewSlots().currentSlot(), 3);
}

struct ReopenOrderCase
{
    const char *name;
    const char *commandLine;
    int currentSlot;
    // Reopened tabs that wait for the current one, and their addresses.
    QList<std::pair<int, QString>> waiting;
};

void PrintTo(const ReopenOrderCase &reopenCase, std::ostream *out)
{
    *out << reopenCase.name;
}

class ReopenOrder : public StartupTest, public ::testing::WithParamInterface<ReopenOrderCase>
{
};

TEST_P(ReopenOrder, TheCurrentTabLoadsFirstAndTheOthersAfterItsLoadEvent)
{
    const ReopenOrderCase &c = GetParam();
    start(QString::fromLatin1(c.commandLine));
    ASSERT_EQ(tabs().viewSlots().currentSlot(), c.currentSlot);
    const QString currentAddress = lastNavigation(c.currentSlot);
    ASSERT_FALSE(currentAddress.isEmpty());
    EXPECT_EQ(view(c.currentSlot)->navigations().count(currentAddress), 1);

    // Waiting: nothing loads, but the page list already names every page.
    for (const auto &[slot, address] : c.waiting)
        EXPECT_EQ(lastNavigation(slot), QString()) << slot;
    store->WriteText(Settings::BeforeCloseKey, QStringLiteral("Url"), QStringLiteral("x;"));
    ASSERT_TRUE(waitInEventLoop([this] { return storedList() != QLatin1String("x;"); }, 5000));
    for (const auto &[slot, address] : c.waiting)
        EXPECT_TRUE(storedList().contains(address + QLatin1Char(';')))
            << storedList().toStdString();
    // A title or an address change is not the load event.
    view(c.currentSlot)->fireTitleChange(QStringLiteral("still loading"));
    view(c.currentSlot)->fireNavigateComplete2(currentAddress);
    for (const auto &[slot, address] : c.waiting)
        EXPECT_EQ(lastNavigation(slot), QString()) << slot;

    view(c.currentSlot)->finishLoad(currentAddress, QStringLiteral("loaded"));
    for (const auto &[slot, address] : c.waiting) {
        EXPECT_EQ(lastNavigation(slot), address) << slot;
        EXPECT_EQ(view(slot)->navigations().count(address), 1) << slot;
    }
    // Later loads of the current page start nothing more.
    view(c.currentSlot)->finishLoad(currentAddress, QStringLiteral("again"));
    for (const auto &[slot, address] : c.waiting)
        EXPECT_EQ(view(slot)->navigations().count(address), 1) << slot;
    EXPECT_EQ(view(c.currentSlot)->navigations().count(currentAddress), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReopenOrder,
    ::testing::Values(
        ReopenOrderCase{"FirstReopenedTab", "", 1, {{2, QStringLiteral("http://two.test/")}}},
        ReopenOrderCase{
            "GivenAddress",
            "http://given.test/",
            3,
            {{1, QStringLiteral("http://one.test/")}, {2, QStringLiteral("http://two.test/")}}}),
    CaseName());

TEST_P(ReopenOrder, EveryPageStaysInTheListFromItsRequestUntilAnotherCommits)
{
    const ReopenOrderCase &c = GetParam();
    start(QString::fromLatin1(c.commandLine));
    const QString currentAddress = lastNavigation(c.currentSlot);
    const QString given = QString::fromLatin1(c.commandLine);
    const QString whole = kPreviousList + (given.isEmpty() ? QString() : given + QLatin1Char(';'));
    EXPECT_EQ(listAfterTicks(), whole) << "the current page asked for, the others waiting";

    // The current page has loaded; the others are asked for theirs, and no
    // server has answered them yet.
    view(c.currentSlot)->finishLoad(currentAddress, QStringLiteral("loaded"));
    for (const auto &[slot, address] : c.waiting)
        ASSERT_EQ(lastNavigation(slot), address) << slot;
    EXPECT_EQ(listAfterTicks(), whole);

    // A redirect puts its target in the page's place.
    view(2)->finishLoad(QStringLiteral("http://two.test/moved/"), QStringLiteral("moved"));
    QString moved = whole;
    moved.replace(QStringLiteral("http://two.test/;"), QStringLiteral("http://two.test/moved/;"));
    EXPECT_EQ(listAfterTicks(), moved);
    // A tab that was never asked for anything counts as the blank page.
    tabs().NewTab();
    EXPECT_EQ(listAfterTicks(), moved + QStringLiteral("about:blank;"));
}

TEST_F(StartupTest, AReopenedTabChosenBeforeTheCurrentLoadedLoadsOnce)
{
    start();
    tabs().selectTab(1);
    EXPECT_EQ(lastNavigation(2), QStringLiteral("http://two.test/"));
    view(1)->finishLoad(QStringLiteral("http://one.test/"), QStringLiteral("one"));
    EXPECT_EQ(view(2)->navigations().count(QStringLiteral("http://two.test/")), 1);
}

TEST_F(StartupTest, WithoutReopeningTheAddressTakesTheFirstTab)
{
    store->WriteNumber(Settings::BeforeCloseKey, QStringLiteral("Close"), 0);
    start(QStringLiteral("http://given.test/"));

    EXPECT_EQ(tabs().model().count(), 1);
    EXPECT_EQ(lastNavigation(1), QStringLiteral("http://given.test/"));
}

struct FirstTabCase
{
    const char *name;
    // "GROUP" stands for a group file of two addresses.
    const char *commandLine;
    // What the first tab is asked to load; the blank page is "".
    QStringList firstTab;
    int tabs;
};

void PrintTo(const FirstTabCase &firstTabCase, std::ostream *out)
{
    *out << firstTabCase.name;
}

class FirstTab : public StartupTest, public ::testing::WithParamInterface<FirstTabCase>
{
};

// The blank page goes only where nothing else loads: a blank first tab that
// stays blank beside the opened pages would keep a renderer for nothing.
TEST_P(FirstTab, LoadsTheBlankPageOnlyWhenTheStartOpensNothing)
{
    const FirstTabCase &c = GetParam();
    store->WriteNumber(Settings::BeforeCloseKey, QStringLiteral("Close"), 0);
    QString commandLine = QString::fromLatin1(c.commandLine);
    if (commandLine == QLatin1String("GROUP")) {
        commandLine = dirs.home() + QStringLiteral("/two.nrp");
        QFile group(commandLine);
        ASSERT_TRUE(group.open(QIODevice::WriteOnly));
        group.write("[URL]\r\nU0=http://a.test/\r\nU1=http://b.test/\r\n");
    }
    start(commandLine);

    EXPECT_EQ(view(1)->navigations(), c.firstTab);
    ASSERT_EQ(tabs().model().count(), c.tabs);
    if (c.tabs == 3) {
        EXPECT_EQ(view(2)->navigations(), QStringList{QStringLiteral("http://a.test/")});
        EXPECT_EQ(view(3)->navigations(), QStringList{QStringLiteral("http://b.test/")});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstTab,
    ::testing::Values(
        FirstTabCase{"NothingGiven", "", {QString()}, 1},
        FirstTabCase{"AnAddress", "http://given.test/", {QStringLiteral("http://given.test/")}, 1},
        FirstTabCase{"ARefusedScriptAddress", "javascript:alert(1)", {QString()}, 1},
        FirstTabCase{"AGroupFile", "GROUP", {}, 3}),
    CaseName());

// The engine may ask about the first page in a pause of the start-up, before
// the plug-ins that may refuse it are loaded: that page waits for them.
TEST_F(StartupTest, APageAskedAboutBeforeThePlugInsLoadWaitsForThem)
{
    store->WriteNumber(Settings::BeforeCloseKey, QStringLiteral("Close"), 0);
    createWindow();
    const QString page = QStringLiteral("http://given.test/");
    bool heldEarly = false;
    ASSERT_TRUE(
        window->startup().insertAfter(QStringLiteral("command line"), QStringLiteral("pause"), [&] {
            heldEarly = view(1)->fireBeforeNavigate2(page).cancel;
        }));
    window->start(page);

    EXPECT_TRUE(heldEarly);
    EXPECT_EQ(view(1)->navigations(), (QStringList{page, page})) << "asked for again";
    // Once the plug-ins are there, a navigation goes through at once.
    EXPECT_FALSE(view(1)->fireBeforeNavigate2(page).cancel);
    EXPECT_EQ(view(1)->navigations().count(), 2);
}

TEST_F(StartupTest, ADamagedWindowRectangleStaysOnTheScreen)
{
    for (const char *name : {"WindowWidth", "WindowHeight"})
        setNumber(name, 2000000000);
    setNumber("WindowLeft", -2000000000);
    setNumber("WindowTop", -30000);
    start();

    const QRect available = window->screen()->availableGeometry();
    EXPECT_LE(window->width(), available.width());
    EXPECT_LE(window->height(), available.height());
    EXPECT_TRUE(available.contains(window->pos())) << window->pos().x() << "," << window->pos().y();
}

TEST_F(StartupTest, AHandedOverAddressOpensAndBringsTheWindowBack)
{
    store->WriteNumber(Settings::BeforeCloseKey, QStringLiteral("Close"), 0);
    start();
    ASSERT_TRUE(window->isVisible());
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());

    store->WriteText(Settings::Root, QStringLiteral("NewUrl"),
                     QStringLiteral("http://handed.test/"));
    ASSERT_TRUE(waitInEventLoop(
        [this] { return store->ReadText(Settings::Root, QStringLiteral("NewUrl")).isEmpty(); },
        5000));

    EXPECT_EQ(lastNavigation(1), QStringLiteral("http://handed.test/"));
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(StartupTest, AfterTwoCrashedReopeningsTheTabsComeBackUnloadedUntilChosen)
{
    store->WriteText(Settings::BeforeCloseKey, QStringLiteral("ReopenedUrl"), kPreviousList);
    store->WriteNumber(Settings::BeforeCloseKey, QStringLiteral("ReopenRuns"), 2);
    start();

    ASSERT_EQ(tabs().model().count(), 2);
    EXPECT_EQ(lastNavigation(1), QString());
    EXPECT_EQ(lastNavigation(2), QString());
    EXPECT_TRUE(tabs().model().caption(0).contains(QLatin1String("one.test")));
    EXPECT_EQ(tabs().model().tooltip(1), QStringLiteral("http://two.test/"));
    // The held pages stay in the list a crash would reopen.
    store->WriteText(Settings::BeforeCloseKey, QStringLiteral("Url"), QStringLiteral("x;"));
    ASSERT_TRUE(waitInEventLoop([this] { return storedList() != QLatin1String("x;"); }, 5000));
    EXPECT_EQ(storedList(), kPreviousList);

    tabs().selectTab(1);
    EXPECT_EQ(lastNavigation(2), QStringLiteral("http://two.test/"));
    EXPECT_EQ(lastNavigation(1), QString());
    tabs().selectTab(0);
    EXPECT_EQ(lastNavigation(1), QStringLiteral("http://one.test/"));
}

TEST_F(StartupTest, CloseAllLeavesNoHeldPageToTheNewTab)
{
    store->WriteText(Settings::BeforeCloseKey, QStringLiteral("ReopenedUrl"), kPreviousList);
    store->WriteNumber(Settings::BeforeCloseKey, QStringLiteral("ReopenRuns"), 2);
    start();
    ASSERT_EQ(tabs().model().count(), 2);

    tabs().CloseAllTabs();
    ASSERT_EQ(tabs().model().count(), 1);
    EXPECT_EQ(lastNavigation(1), QString());
    EXPECT_EQ(listAfterTicks(), QStringLiteral("about:blank;"));
    tabs().NewTab();
    tabs().selectTab(1);
    tabs().selectTab(0);
    EXPECT_EQ(lastNavigation(1), QString());
    EXPECT_EQ(lastNavigation(2), QString());
}

struct HeldHandOverCase
{
    const char *name;
    int alwaysOpenNewTab;
    // The list once the handed-over address has been asked for.
    QString list;
};

void PrintTo(const HeldHandOverCase &handOverCase, std::ostream *out)
{
    *out << handOverCase.name;
}

class HeldTabsHandOver : public StartupTest, public ::testing::WithParamInterface<HeldHandOverCase>
{
};

TEST_P(HeldTabsHandOver, AHandedOverAddressIsNotLostBehindAHeldPage)
{
    const HeldHandOverCase &c = GetParam();
    setNumber("AlwaysOpenNewTab", c.alwaysOpenNewTab);
    store->WriteText(Settings::BeforeCloseKey, QStringLiteral("ReopenedUrl"), kPreviousList);
    store->WriteNumber(Settings::BeforeCloseKey, QStringLiteral("ReopenRuns"), 2);
    start();
    ASSERT_EQ(tabs().viewSlots().currentSlot(), 1);
    ASSERT_EQ(lastNavigation(1), QString()) << "the current tab is held, not loaded";

    store->WriteText(Settings::Root, QStringLiteral("NewUrl"),
                     QStringLiteral("http://handed.test/"));
    ASSERT_TRUE(waitInEventLoop(
        [this] { return store->ReadText(Settings::Root, QStringLiteral("NewUrl")).isEmpty(); },
        5000));
    EXPECT_EQ(listAfterTicks(), c.list);

    // Going to another tab and back loads nothing over what the first tab shows.
    tabs().selectTab(1);
    tabs().selectTab(0);
    const bool replaced = c.list.startsWith(QLatin1String("http://handed.test/"));
    EXPECT_EQ(lastNavigation(1), replaced ? QStringLiteral("http://handed.test/")
                                          : QStringLiteral("http://one.test/"));
    EXPECT_EQ(view(1)->navigations().count(QStringLiteral("http://one.test/")), replaced ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldTabsHandOver,
    ::testing::Values(HeldHandOverCase{"NewTabFlagGivesItATab", 1,
                                       kPreviousList + QStringLiteral("http://handed.test/;")},
                      HeldHandOverCase{"OtherwiseItReplacesTheHeldPage", 0,
                                       QStringLiteral("http://handed.test/;http://two.test/;")}),
    CaseName());

} // namespace
