// The start-up sequence's order and its stop on a close request, the window
// rectangle fitted to the screen, and the session keeper on a real store.

#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/session/sessionkeeper.h"
#include "brivane/window/session/startupsequence.h"
#include "brivane/window/session/windowrectangle.h"
#include "platform/processclock.h"
#include "platform/storebackend.h"
#include "tests/support/casename.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdirs.h"

#include <gtest/gtest.h>

#include <memory>

TEST(StartupSequence, RunsInOrderWithInsertedStepsAndStopsWhenToldTo)
{
    QStringList ran;
    StartupSequence sequence;
    for (const char *name : {"a", "b", "c"})
        sequence.append(QString::fromLatin1(name),
                        [&ran, name] { ran << QString::fromLatin1(name); });
    // Both insertions return true because their anchor names exist, while an unknown anchor
    // returns false and adds nothing; the names list shows no "x".
    EXPECT_TRUE(sequence.insertBefore(QStringLiteral("b"), QStringLiteral("before b"),
                                      [&ran] { ran << QStringLiteral("before b"); }));
    EXPECT_TRUE(sequence.insertAfter(QStringLiteral("c"), QStringLiteral("after c"),
                                     [&ran] { ran << QStringLiteral("after c"); }));
    EXPECT_FALSE(sequence.insertAfter(QStringLiteral("missing"), QStringLiteral("x"), [] {}));
    EXPECT_EQ(sequence.names(),
              (QStringList{QStringLiteral("a"), QStringLiteral("before b"), QStringLiteral("b"),
                           QStringLiteral("c"), QStringLiteral("after c")}));

    // The predicate is asked after each step whether to go on, and run returns true only when
    // every step ran.
    EXPECT_TRUE(sequence.run([] { return true; }));
    EXPECT_EQ(ran.join(QLatin1Char(',')), QStringLiteral("a,before b,b,c,after c"));

    // A step that ends the run (a close request while it waited) is the last.
    ran.clear();
    bool closing = false;
    // The order is now a, close, before b, b, c, after c. The close step records nothing in ran,
    // and once it sets closing the predicate stops the run, so only "a" is recorded and run
    // returns false.
    sequence.insertAfter(QStringLiteral("a"), QStringLiteral("close"),
                         [&closing] { closing = true; });
    EXPECT_FALSE(sequence.run([&closing] { return !closing; }));
    EXPECT_EQ(ran.join(QLatin1Char(',')), QStringLiteral("a"));
}

TEST(StartupSequence, ObserverHearsOfEachStepThatRanAfterItRan)
{
    QStringList heard;
    StartupSequence sequence;
    bool closing = false;
    sequence.append(QStringLiteral("a"), [&heard] { heard << QStringLiteral("in a"); });
    sequence.append(QStringLiteral("close"), [&closing] { closing = true; });
    sequence.append(QStringLiteral("never"), [] {});
    // The observer is called with a step's name only after that step's own action. It is called
    // for the step that ended the run, but never for a step that did not run.
    sequence.setStepObserver([&heard](const QString &step) { heard << step; });
    EXPECT_FALSE(sequence.run([&closing] { return !closing; }));
    EXPECT_EQ(heard,
              (QStringList{QStringLiteral("in a"), QStringLiteral("a"), QStringLiteral("close")}));
}

// The program name sits in parentheses and may itself hold blanks and ")". The cases show that
// fields are counted from after the last ")", with the start time as field 22 and later fields
// ignored. Too few fields, a "-" where the start time should be, or no parentheses at all give no
// value.
TEST(ProcessClock, StartTimeIsReadPastAnyProgramName)
{
    // Fields 3..21 then the start time (22) and one more.
    const QByteArray tail = " S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 4242 99";
    const struct
    {
        QByteArray line;
        std::optional<unsigned long long> ticks;
    } cases[] = {
        {"123 (brivane)" + tail, 4242},
        {"123 (a b) c (d))" + tail, 4242},
        {"123 (x)) S 1 2 3" + QByteArray(), std::nullopt},
        {"123 (x) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 -", std::nullopt},
        {"no name here" + tail, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProcessClock::startTicks(c.line), c.ticks) << c.line.constData();

    // This process began before the test ran, and not long before.
    const double now = ProcessClock::msSinceStart();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 10 * 60 * 1000.0);
    EXPECT_GE(ProcessClock::msSinceStart(), now);
}

struct RectangleCase
{
    const char *name;
    WindowRectangle::Stored stored;
    QRect expected;
};

void PrintTo(const RectangleCase &rectangleCase, std::ostream *out)
{
    *out << rectangleCase.name;
}

class WindowRectangleRestore : public ::testing::TestWithParam<RectangleCase>
{
};

TEST_P(WindowRectangleRestore, StaysWithinTheAvailableScreen)
{
    // The available area starts at y 30 and is 1280 by 994; the current window is 1024 by 720.
    const QRect available(0, 30, 1280, 994); // a panel along the top
    const QRect current(0, 0, 1024, 720);
    EXPECT_EQ(WindowRectangle::restored(GetParam().stored, current, available),
              GetParam().expected);
}

// Off the screen, the window is moved back to x 1280-800=480 and y 30+994-600=424. On first start
// with nothing stored, it is centred at x (1280-1024)/2=128 and y 30+(994-720)/2=167. An oversized
// rectangle is cut to the whole available area, and a missing or negative size keeps the current
// 1024 by 720 while the stored position stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowRectangleRestore,
    ::testing::Values(
        RectangleCase{"StoredRectangleFits", {100, 200, 800, 600}, QRect(100, 200, 800, 600)},
        RectangleCase{
            "HugeSizeIsCutToTheScreen", {0, 0, 133333333, 133333333}, QRect(0, 30, 1280, 994)},
        RectangleCase{
            "OffTheRightAndBottomComesBack", {5000, 5000, 800, 600}, QRect(480, 424, 800, 600)},
        RectangleCase{"AboveTheTopComesDown", {-400, -900, 800, 600}, QRect(0, 30, 800, 600)},
        RectangleCase{"FirstStartIsCentred",
                      {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                      QRect(128, 167, 1024, 720)},
        RectangleCase{"UnreadableSizeKeepsTheCurrentOne",
                      {10, 40, std::nullopt, -5},
                      QRect(10, 40, 1024, 720)}),
    CaseName());

class SessionKeeperTest : public ::testing::Test
{
protected:
    // Built in this order because each object takes the previous one by reference. The keeper's
    // page source reads the fixture's open list at the moment of each call, so a test sets open
    // before asking for a write.
    void SetUp() override
    {
        backend = std::make_unique<StoreBackend>(dirs.store());
        store = std::make_unique<SettingsStore>(*backend, [](const QString &) {});
        keeper = std::make_unique<SessionKeeper>(*store, [this] { return open; });
    }

    QString storedList()
    {
        // The page list as stored under the before-close key, used to see what the keeper actually
        // wrote.
        return store->ReadLongText(Settings::BeforeCloseKey, QStringLiteral("Url"));
    }

    TestDirs dirs;
    std::unique_ptr<StoreBackend> backend;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<SessionKeeper> keeper;
    QStringList open;
};

TEST_F(SessionKeeperTest, LeavesThePreviousRunAloneUntilItHasBeenReopened)
{
    store->CreateKey(Settings::BeforeCloseKey);
    // This stands for the previous run's list, with its Close value left at 1.
    store->WriteText(Settings::BeforeCloseKey, QStringLiteral("Url"),
                     QStringLiteral("http://kept.test/;"));
    store->WriteNumber(Settings::BeforeCloseKey, QStringLiteral("Close"), 1);

    open = {QStringLiteral("about:blank")};
    // Before startWriting, writing the page list and marking the close leave the previous run's
    // stored list untouched, and it stays pending for reopening.
    keeper->writePageList();
    keeper->markClosed(false);
    EXPECT_EQ(storedList(), QStringLiteral("http://kept.test/;"));
    EXPECT_TRUE(keeper->reopenPending());
    EXPECT_EQ(keeper->pagesToReopen(), QStringList{QStringLiteral("http://kept.test/")});

    // Once writing has started, the current pages replace the stored list and no reopen is pending
    // any more.
    keeper->startWriting();
    keeper->writePageList();
    keeper->markClosed(false);
    EXPECT_EQ(storedList(), QStringLiteral("about:blank;"));
    EXPECT_FALSE(keeper->reopenPending());
}

TEST_F(SessionKeeperTest, AListThatDidNotReachTheStoreIsWrittenAgain)
{
    keeper->startWriting();
    open = {QStringLiteral("http://a.test/")};
    keeper->writePageList(); // the key is missing: the store refuses the write
    // Reading the absent value gives kFailureMarker, showing that nothing was stored.
    EXPECT_EQ(storedList(), kFailureMarker);

    store->CreateKey(Settings::BeforeCloseKey);
    keeper->writePageList(); // nothing changed in the window, but nothing was written either
    EXPECT_EQ(storedList(), QStringLiteral("http://a.test/;"));
}

TEST_F(SessionKeeperTest, HandOverIsTakenOnce)
{
    store->CreateKey(Settings::Root);
    // The NewUrl value is handed over on the first take only; the second take finds nothing, and
    // nothing is also returned before any value is written.
    EXPECT_EQ(keeper->takeHandOver(), std::nullopt);
    store->WriteText(Settings::Root, QStringLiteral("NewUrl"), QStringLiteral("http://h.test/"));
    EXPECT_EQ(keeper->takeHandOver(), std::optional<QString>(QStringLiteral("http://h.test/")));
    EXPECT_EQ(keeper->takeHandOver(), std::nullopt);
}

// One run of the program that reopens the stored list: how it ends, and
// whether it wrote another list before that.
enum class RunEnd { Crash, OrderlyClose, CrashAfterOtherPages };

// runs lists how each start of the program ends, and held gives the expected result of
// reopenWithoutLoading at each start.
struct CrashLoopCase
{
    const char *name;
    std::vector<RunEnd> runs;
    // Whether each run's start held the pages instead of loading them.
    std::vector<bool> held;
};

class CrashLoopGuard : public SessionKeeperTest, public ::testing::WithParamInterface<CrashLoopCase>
{
};

// Each loop pass constructs a fresh SessionKeeper on the same store, acting as one start of the
// program. A crash is a run destroyed without markClosed, and only CrashAfterOtherPages writes its
// own list, which holds c.test.
TEST_P(CrashLoopGuard, HoldsThePagesAfterTwoCrashedReopeningsOfTheSameList)
{
    store->CreateKey(Settings::BeforeCloseKey);
    store->WriteText(Settings::BeforeCloseKey, QStringLiteral("Url"),
                     QStringLiteral("http://a.test/;http://b.test/;"));
    std::vector<bool> held;
    for (const RunEnd end : GetParam().runs) {
        SessionKeeper run(*store, [] { return QStringList{QStringLiteral("http://c.test/")}; });
        // The hold decision is read before startWriting, as at a real start.
        held.push_back(run.reopenWithoutLoading());
        run.startWriting();
        if (end == RunEnd::CrashAfterOtherPages)
            run.writePageList();
        if (end == RunEnd::OrderlyClose)
            run.markClosed(true);
    }
    EXPECT_EQ(held, GetParam().held);
}

// With four crashes in a row, starts one and two load the pages and starts three and four hold
// them. An orderly close after the third start resets the count, so the fourth and fifth starts
// load again. A run that wrote another list replaces the stored one, so the count never reaches
// two.
INSTANTIATE_TEST_SUITE_P(
    Runs, CrashLoopGuard,
    ::testing::Values(CrashLoopCase{"EveryStartAfterTwoCrashesHolds",
                                    {RunEnd::Crash, RunEnd::Crash, RunEnd::Crash, RunEnd::Crash},
                                    {false, false, true, true}},
                      CrashLoopCase{"AnOrderlyCloseStartsCountingAgain",
                                    {RunEnd::Crash, RunEnd::Crash, RunEnd::OrderlyClose,
                                     RunEnd::Crash, RunEnd::Crash},
                                    {false, false, true, false, false}},
                      CrashLoopCase{"ARunThatOpenedOtherPagesStartsCountingAgain",
                                    {RunEnd::Crash, RunEnd::CrashAfterOtherPages, RunEnd::Crash,
                                     RunEnd::Crash},
                                    {false, false, false, false}}),
    CaseName());
