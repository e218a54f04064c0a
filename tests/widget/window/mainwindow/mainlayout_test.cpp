// The page area inside the tab strip, the plug-in bar and its splitter, full
// screen and the boss key, on the real main window.

#include "brivane/window/layout/viewarea.h"
#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabwidthrule.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/qtprinters.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <string>

namespace {

using MainLayoutTest = MainWindowFixture;

// One row of the table: the wanted bar width, the window width and the expected result, all in
// twips.
struct LimitCase
{
    int wanted;
    int windowWidth;
    int expected;
};

TEST(ViewAreaLimits, KeepTheBarAThousandTwipsFromEitherEdge)
{
    // For a 15000-twip window the bar is kept between 1000 and 14000. So 300 and -40 become 1000,
    // 14500 becomes 14000, and 5000 passes through unchanged.
    const LimitCase cases[] = {
        {300, 15000, 1000},    {1000, 15000, 1000},   {5000, 15000, 5000},
        {14500, 15000, 14000}, {14000, 15000, 14000}, {-40, 15000, 1000},
    };
    for (const LimitCase &c : cases)
        EXPECT_EQ(ViewArea::limitedBarWidth(c.wanted, c.windowWidth), c.expected)
            << c.wanted << " of " << c.windowWidth;
}

TEST_F(MainLayoutTest, ViewsFillTheStripClientAreaBesideTheBar)
{
    start();
    window->resize(900, 600);
    window->show();
    QCoreApplication::processEvents();
    ViewArea &area = window->viewArea();
    EXPECT_EQ(area.geometry(), window->tabStrip().clientRect());
    // A negative stored width means the bar is closed, and its size is remembered: toggling opens
    // it at 2760 and stores -2760 again when it closes.
    EXPECT_FALSE(area.plugInBox()->isVisible()) << "closed at start by the default -2760";
    EXPECT_EQ(area.browserBox()->width(), area.width());

    window->TogglePlugInBar();
    EXPECT_TRUE(area.plugInBox()->isVisible());
    EXPECT_EQ(area.plugInBarWidth(), 2760);
    // At 15 twips per pixel, 2760 twips is 184 pixels.
    EXPECT_EQ(area.plugInBox()->width(), 184); // 2760 twips
    // The page box starts just after the bar and the splitter.
    EXPECT_EQ(area.browserBox()->x(), 184 + ViewArea::kSplitterPixels);
    EXPECT_EQ(store->ReadText(Settings::Root, QStringLiteral("PlugInBar")), QStringLiteral("2760"));

    window->TogglePlugInBar();
    EXPECT_FALSE(area.plugInBox()->isVisible());
    EXPECT_EQ(store->ReadText(Settings::Root, QStringLiteral("PlugInBar")),
              QStringLiteral("-2760"));
}

// Records the size a widget has each time it is shown.
class ShownSizes : public QObject
{
public:
    QList<QSize> sizes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            sizes.append(static_cast<QWidget *>(watched)->size());
        // Returning false lets the Show event still reach the widget.
        return false;
    }
};

TEST_F(MainLayoutTest, TheWindowIsLaidOutBeforeTheEventLoopRuns)
{
    // The engine makes the page's drawing surface at the size the page first
    // shows with, and makes it again at every change after that.
    ShownSizes shown;
    // The window is built by hand instead of through start() so that the filter can be connected
    // to viewCreated before the first view exists.
    language = std::make_unique<UiLanguage>(
        dirs.home(), LanguageSetting{[] { return std::optional<qint32>(0); }, [](qint32) {}});
    window = std::make_unique<MainWindow>(*store, *configuration, factory, *language);
    QObject::connect(&tabs(), &TabManager::viewCreated, &shown, [&shown](BrowserView *created) {
        created->widget()->installEventFilter(&shown);
    });
    // start() lays out and shows the window before returning, so the geometries captured next are
    // taken before the event loop has run.
    window->start(QString());
    ASSERT_TRUE(window->isVisible());
    const int slot = tabs().viewSlots().currentSlot();
    const QRect area = window->viewArea().browserBox()->geometry();
    const QRect bands = window->findChild<QWidget *>(QStringLiteral("CoolBar1"))->geometry();

    // Running the pending events must not move anything captured above.
    QCoreApplication::processEvents();

    EXPECT_EQ(window->viewArea().browserBox()->geometry(), area);
    EXPECT_EQ(window->findChild<QWidget *>(QStringLiteral("CoolBar1"))->geometry(), bands);
    // The page must get exactly one Show, and at its final size.
    EXPECT_EQ(shown.sizes, QList<QSize>{view(slot)->widget()->size()})
        << "the first page shows once, at its final size";
}

TEST_F(MainLayoutTest, APageStartingToLoadLeavesThePageAreaAsItIs)
{
    // A page area that shrinks as the status bar fills would make the engine
    // lay the page out again just as it starts to load.
    start();
    window->resize(900, 600);
    window->show();
    QCoreApplication::processEvents();
    const int slot = tabs().viewSlots().currentSlot();
    const QRect before = window->viewArea().browserBox()->geometry();

    // The status text and the progress value are what fill the status bar as a load begins.
    view(slot)->fireStatusTextChange(QStringLiteral("Opening page http://page.example/..."));
    view(slot)->fireProgressChange(30, 100);
    QCoreApplication::processEvents();

    EXPECT_EQ(window->viewArea().browserBox()->geometry(), before);
}

TEST_F(MainLayoutTest, AnotherTabTakesTheStatusTextOfTheTabLeftBehind)
{
    start();
    window->show();
    window->menus().action(QStringLiteral("menuNewBlank"))->trigger();
    ASSERT_EQ(tabs().model().count(), 2);
    // The new blank tab is the current one, so it is the tab whose link text is shown.
    const int hovered = tabs().viewSlots().currentSlot();
    view(hovered)->fireStatusTextChange(QStringLiteral("http://link.example/"));
    auto *status = window->findChild<QLabel *>(QStringLiteral("StatusText"));
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(status->text().contains(QLatin1String("http://link.example/")));

    // Switching to the next tab must clear the link text shown for the tab left behind.
    window->menus().action(QStringLiteral("menuNextTabKey"))->trigger();
    ASSERT_NE(tabs().viewSlots().currentSlot(), hovered);
    EXPECT_FALSE(status->text().contains(QLatin1String("link.example")))
        << status->text().toStdString();
}

TEST_F(MainLayoutTest, SplitterDragIsLimitedAndStored)
{
    // The bar starts open at 3000 twips.
    store->WriteText(Settings::Root, QStringLiteral("PlugInBar"), QStringLiteral("3000"));
    start();
    window->resize(900, 600);
    window->show();
    QCoreApplication::processEvents();
    ViewArea &area = window->viewArea();
    ASSERT_TRUE(area.plugInBarOpen());

    area.beginSplitterDrag();
    // A drag to 5 pixels is held at 1000 twips. That is 1000 / 15 = 66.67 pixels, rounded to 67
    // pixels, which stores as 1005 twips.
    area.moveSplitterDrag(5); // far left
    area.endSplitterDrag();
    EXPECT_EQ(area.plugInBarWidth(), 1005) << "1000 twips, to the nearest whole pixel";
    EXPECT_EQ(store->ReadText(Settings::Root, QStringLiteral("PlugInBar")), QStringLiteral("1005"));

    area.beginSplitterDrag();
    area.moveSplitterDrag(area.width() + 500); // far right
    area.endSplitterDrag();
    // The right-hand limit is the window width in twips less 1000, allowed to be off by one pixel
    // (15 twips) for rounding.
    const int windowTwips = window->width() * 15;
    EXPECT_NEAR(area.plugInBarWidth(), windowTwips - 1000, 15);
}

TEST_F(MainLayoutTest, FullScreenGivesBackTheWindowItHad)
{
    start();
    window->show();
    window->setGeometry(100, 80, 700, 500);
    QCoreApplication::processEvents();
    const QRect before = window->geometry();

    window->ToggleFullScreen();
    EXPECT_TRUE(window->isFullScreenMode());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->menus().action(QStringLiteral("menuFullScreen"))->isChecked());
    // The caption is captured in full screen, and a finished page load must not change it.
    const QString caption = window->windowTitle();
    view(1)->finishLoad(QStringLiteral("http://a.test/"), QStringLiteral("While full"));
    EXPECT_EQ(window->windowTitle(), caption) << "no caption changes in full screen";

    window->ToggleFullScreen();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isFullScreenMode());
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->geometry(), before);
}

// The parameter says whether the window was maximised before going full screen.
class FullScreenExitTest : public MainLayoutTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(FullScreenExitTest, ExitKeepsThePlaceTheWindowHadBefore)
{
    const bool maximized = GetParam();
    start();
    window->show();
    window->setGeometry(100, 80, 700, 500);
    if (maximized)
        window->showMaximized();
    QCoreApplication::processEvents();
    const QRect before(window->pos(), window->size());
    window->ToggleFullScreen();
    ASSERT_TRUE(window->isFullScreenMode());
    // This confirms that full screen really moved or resized the window, so the later place check
    // means something.
    ASSERT_NE(QRect(window->pos(), window->size()), before);

    window->Exit();
    ASSERT_TRUE(window->endingFlag());

    const auto stored = [this](NumberSetting setting) {
        // A setting that is missing reads as -1, which is distinct from the state values 0 and 2.
        return configuration->read(setting).value.value_or(-1);
    };
    if (maximized) {
        // A maximised window stores state 2, and only that is checked.
        EXPECT_EQ(stored(Settings::WindowState), 2);
        return;
    }
    EXPECT_EQ(stored(Settings::WindowState), 0);
    // The stored place is the pre-full-screen pixel place converted to twips, not the full-screen
    // one.
    EXPECT_EQ(QRect(stored(Settings::WindowLeft), stored(Settings::WindowTop),
                    stored(Settings::WindowWidth), stored(Settings::WindowHeight)),
              QRect(TabWidthRule::twipsFromPixels(before.x()),
                    TabWidthRule::twipsFromPixels(before.y()),
                    TabWidthRule::twipsFromPixels(before.width()),
                    TabWidthRule::twipsFromPixels(before.height())));
}

INSTANTIATE_TEST_SUITE_P(Cases, FullScreenExitTest, ::testing::Values(false, true),
                         [](const auto &maximized) {
                             return std::string(maximized.param ? "Maximized" : "Normal");
                         });

TEST_F(MainLayoutTest, BossKeyMinimisesUnderAnotherCaptionUntilTheNextTitle)
{
    start();
    window->show();
    window->Boss();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Microsoft Word ..."));
    // The next finished page load brings back the program's usual caption form.
    view(1)->finishLoad(QStringLiteral("http://a.test/"), QStringLiteral("Back"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brivane 2001 - Back"));
}

TEST_F(MainLayoutTest, PauseEndsTheProgramOnceTheWindowHasClosed)
{
    start();
    window->show();
    int ended = 0;
    window->setProgramEnd([&ended] { ++ended; });
    // Pausing while the window stays open must not end the program.
    window->PauseWithEvents(30);
    EXPECT_EQ(ended, 0);

    // The exit fires 5 ms into a 200 ms pause. The pause must notice the closed window and call
    // the program-end hook.
    QTimer::singleShot(5, window.get(), [this] { window->Exit(); });
    window->PauseWithEvents(200);
    EXPECT_TRUE(window->endingFlag());
    EXPECT_GE(ended, 1) << "the close during the wait ends the program";
}

} // namespace
