/*
 * Drives a real TabStrip over a live TabStripModel. The fixture fills the model with four
 * captions, shows a 600 by 200 strip and waits for it to be exposed, so every test reads laid-out
 * geometry from tabRect, labelRect and clientRect. Tests send mouse events or change the model and
 * watch the strip's signals with QSignalSpy. They check that clicks only report an index while the
 * selection stays with the model, that rows wrap only in multi-row mode, that fitted widths match
 * TabWidthRule, and that style and placement change the layout.
 */
#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabstripmodel.h"
#include "brivane/window/tabs/tabwidthrule.h"
#include "tests/support/qtprinters.h"

#include <QFontMetricsF>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The model and the strip are members, and the strip is built from the model, so each test starts
// with its own pair.
class TabStripWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first caption keeps its leading and trailing spaces. The second argument is count()
        // + 1 at the time of each append, so the four tabs receive 1, 2, 3 and 4.
        for (const char *caption : {" blank  ", "A much longer page title", "News", "Mail"})
            model.appendTab(QString::fromUtf8(caption), model.count() + 1);
        strip.resize(600, 200);
        strip.show();
        // Geometry reads and mouse events below need a shown window, so the test stops here if the
        // strip never becomes exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    }

    // Continues the count() + 1 numbering of SetUp, so after the four fixture tabs the next one
    // receives 5. Its captions are numbered from 0.
    void addTabs(int count)
    {
        for (int i = 0; i < count; ++i)
            model.appendTab(QStringLiteral("Another page %1").arg(i), model.count() + 1);
    }

    // Tabs in one row share a top edge, so the size of this set is the number of rows actually
    // used.
    QSet<int> rowTops() const
    {
        QSet<int> tops;
        for (int i = 0; i < model.count(); ++i)
            tops.insert(strip.tabRect(i).top());
        return tops;
    }

    // Each tab is checked on its own so that a failure names the index that sticks out.
    void expectInside() const
    {
        for (int i = 0; i < model.count(); ++i)
            EXPECT_TRUE(strip.rect().contains(strip.tabRect(i))) << "tab " << i;
    }

    // Declared before the strip. Members are built in declaration order, so the model exists
    // before the strip is built from it and is destroyed after the strip.
    TabStripModel model;
    TabStrip strip{model};
};

TEST_F(TabStripWidget, IsNamedTb1)
{
    EXPECT_EQ(strip.objectName(), QStringLiteral("Tb1"));
}

TEST_F(TabStripWidget, ClickingATabRaisesTheClickAndLeavesTheSelectionToItsOwner)
{
    QSignalSpy clicked(&strip, &TabStrip::tabClicked);
    QSignalSpy middle(&strip, &TabStrip::tabMiddleClicked);
    // Index 3 is clicked twice to show that a repeat click still raises the signal. takeLast
    // empties the spy, so the next ASSERT counts from zero again. The selection stays at 0 because
    // the strip only reports the click.
    for (int index : {2, 0, 3, 3}) {
        QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(index).center());
        ASSERT_EQ(clicked.size(), 1);
        EXPECT_EQ(clicked.takeLast().at(0).toInt(), index);
        EXPECT_EQ(model.selectedIndex(), 0);
    }
    for (int index : {2, 0}) {
        QTest::mouseClick(&strip, Qt::MiddleButton, {}, strip.tabRect(index).center());
        ASSERT_EQ(middle.size(), 1);
        EXPECT_EQ(middle.takeLast().at(0).toInt(), index);
    }
    // The middle clicks above raised tabMiddleClicked and never tabClicked.
    EXPECT_TRUE(clicked.isEmpty());
    // outside every tab: nothing
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.clientRect().center());
    QTest::mouseClick(&strip, Qt::MiddleButton, {}, strip.clientRect().center());
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_TRUE(middle.isEmpty());
    EXPECT_EQ(model.selectedIndex(), 0);
}

TEST_F(TabStripWidget, SelectingInTheModelRaisesNoClick)
{
    QSignalSpy clicked(&strip, &TabStrip::tabClicked);
    // Clicks are disabled here, yet model.select still changes the selection.
    strip.setClicksEnabled(false); // as while a new tab is being added
    model.select(2);
    // With four tabs, index 7 is out of range, and the next check shows that it leaves the
    // selection at 2.
    model.select(7);
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(model.selectedIndex(), 2);
}

TEST_F(TabStripWidget, DisabledClicksAreIgnored)
{
    QSignalSpy clicked(&strip, &TabStrip::tabClicked);
    QSignalSpy menu(&strip, &TabStrip::rightButtonReleased);
    QSignalSpy middle(&strip, &TabStrip::tabMiddleClicked);
    // With clicks disabled, all three buttons are ignored, including the right button that asks
    // for the menu.
    strip.setClicksEnabled(false);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(1).center());
    QTest::mouseClick(&strip, Qt::RightButton, {}, strip.tabRect(1).center());
    QTest::mouseClick(&strip, Qt::MiddleButton, {}, strip.tabRect(1).center());
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_TRUE(menu.isEmpty());
    EXPECT_TRUE(middle.isEmpty());
    EXPECT_EQ(model.selectedIndex(), 0);

    strip.setClicksEnabled(true);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(1).center());
    EXPECT_EQ(clicked.size(), 1);
}

TEST_F(TabStripWidget, RightButtonReleaseAsksForTheMenu)
{
    QSignalSpy clicked(&strip, &TabStrip::tabClicked);
    QSignalSpy menu(&strip, &TabStrip::rightButtonReleased);
    const QPoint pos = strip.tabRect(2).center();
    // The menu is requested on release, not on press.
    QTest::mousePress(&strip, Qt::RightButton, {}, pos);
    EXPECT_TRUE(menu.isEmpty());
    QTest::mouseRelease(&strip, Qt::RightButton, {}, pos);
    ASSERT_EQ(menu.size(), 1);
    // The signal carries the global position, so it is compared with mapToGlobal of the widget
    // point.
    EXPECT_EQ(menu.at(0).at(0).toPoint(), strip.mapToGlobal(pos));
    // the menu acts on the current tab: a right click selects nothing
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_EQ(model.selectedIndex(), 0);
}

TEST_F(TabStripWidget, NarrowStripWrapsOnlyWhenMultiRow)
{
    // Ten tabs in 260 pixels cannot fit in one row, so multi-row mode must wrap them.
    addTabs(6);
    strip.resize(260, 200);
    strip.setMultiRow(true);
    EXPECT_GT(strip.rowCount(), 1);
    EXPECT_EQ(rowTops().size(), strip.rowCount());
    expectInside();
    const int wrappedHeight = strip.heightForWidth(260);
    // At 3000 pixels wide the ten tabs fit in one row, which gives the single-row height to
    // compare against.
    EXPECT_GT(wrappedHeight, strip.heightForWidth(3000));
    EXPECT_EQ(strip.tabBandHeight(), wrappedHeight);
    // the selected tab's row stands next to the page
    for (int index : {0, model.count() - 1}) {
        model.select(index);
        // QRect::bottom is top + height - 1, so bottom() + 1 equals the band height only when the
        // tab's row is the lowest one. Both the first and the last tab are moved there once
        // selected.
        EXPECT_EQ(strip.tabRect(index).bottom() + 1, strip.tabBandHeight()) << "tab " << index;
    }

    // Back in single-row mode, all ten tabs share one top edge and still lie inside the strip.
    strip.setMultiRow(false);
    EXPECT_EQ(strip.rowCount(), 1);
    EXPECT_EQ(rowTops().size(), 1);
    expectInside();
    EXPECT_LT(strip.heightForWidth(260), wrappedHeight);
}

TEST_F(TabStripWidget, AutomaticWidthsAreEqualAndFixed)
{
    strip.fitTabWidths(true);
    ASSERT_TRUE(strip.fixedTabWidth().has_value());
    // The expected width goes through the same chain as the rule itself: client pixels to twips,
    // the fixed width in twips for this many tabs, then back to pixels, so it matches the strip's
    // own rounding.
    const int clientTwips = TabWidthRule::twipsFromPixels(strip.clientRect().width());
    const int expected = TabWidthRule::pixelsFromTwips(
        *TabWidthRule::fixedWidthTwips(clientTwips, model.count(), TabStyle::Tabs));
    for (int i = 0; i < model.count(); ++i)
        EXPECT_EQ(strip.tabRect(i).width(), expected) << "tab " << i;

    // justified widths follow the captions again
    strip.fitTabWidths(false);
    EXPECT_FALSE(strip.fixedTabWidth().has_value());
    // Tab 1 holds the longest caption and tab 2 holds "News", so unfitted widths must differ
    // again.
    EXPECT_GT(strip.tabRect(1).width(), strip.tabRect(2).width());
}

TEST_F(TabStripWidget, AutomaticWidthsKeepOneRowWhenATabComesLater)
{
    // As a pop-up gets its tab: the widths are fitted first, the tab comes after.
    for (const TabStyle style : {TabStyle::Tabs, TabStyle::Buttons}) {
        model.clear();
        model.appendTab(QStringLiteral("Page"), 1);
        strip.setTabStyle(style);
        strip.fitTabWidths(true);
        // Each new tab arrives while the widths are still fitted for one tab fewer. The strip must
        // still keep one row and stay inside before the refit for the next round.
        for (int tabs = 2; tabs <= 9; ++tabs) {
            model.appendTab(QStringLiteral("Page"), tabs);
            EXPECT_EQ(strip.rowCount(), 1) << tabs << " tabs";
            expectInside();
            strip.fitTabWidths(true);
        }
    }
}

TEST_F(TabStripWidget, CutCaptionsAreDrawnWhole)
{
    // Captions as the caption rules cut them, in sizes whose advances are
    // seldom whole pixels.
    const QStringList captions{"ABCDEFGHIJ..", "Example Do..", "http://abc..", "iiiiiiiiii..",
                               " blank  "};
    model.clear();
    for (const QString &caption : captions)
        model.appendTab(caption, model.count() + 1);
    // At 1600 pixels wide all five captions fit in one row, so only the label width limits the
    // text.
    strip.resize(1600, 200);
    int roundedDown = 0;
    for (const qreal points : {8.0, 8.5, 9.0, 10.0, 10.5, 11.0, 12.0, 13.5}) {
        QFont font = strip.font();
        font.setPointSizeF(points);
        strip.setFont(font);
        ASSERT_EQ(strip.rowCount(), 1);
        for (int i = 0; i < model.count(); ++i) {
            const qreal advance = QFontMetricsF(font).horizontalAdvance(captions.at(i));
            // Counts advances with a fraction below one half, such as 63.3. Rounding that to the
            // nearest pixel gives 63, and a 63-pixel label would elide the caption.
            if (advance > std::floor(advance) && advance - std::floor(advance) < 0.5)
                ++roundedDown;
            // elidedText returns the caption unchanged only if it fits in the label width, so
            // equality means the caption is drawn whole.
            EXPECT_EQ(QFontMetrics(font).elidedText(captions.at(i), Qt::ElideRight,
                                                    strip.labelRect(i).width()),
                      captions.at(i))
                << points << " points, " << advance << " wide in " << strip.labelRect(i).width();
        }
    }
    // Without at least one such fraction, none of the font sizes would have exercised the rounding
    // case.
    ASSERT_GT(roundedDown, 0) << "no caption whose advance rounds down: the fonts test nothing";
}

TEST_F(TabStripWidget, ButtonLooksLeaveGapsBetweenTabs)
{
    strip.setTabStyle(TabStyle::Buttons);
    // The button style leaves at least one pixel between neighbours. The tab style makes them
    // touch, with left equal to the previous right + 1.
    EXPECT_GT(strip.tabRect(1).left(), strip.tabRect(0).right() + 1);
    strip.setTabStyle(TabStyle::Tabs);
    EXPECT_EQ(strip.tabRect(1).left(), strip.tabRect(0).right() + 1);
}

TEST_F(TabStripWidget, BottomPlacementForcesTabsAlongTheBottomEdge)
{
    strip.setTabStyle(TabStyle::FlatButtons);
    // Bottom placement keeps the chosen style as tabStyle but lays the tabs out in the Tabs style,
    // below the client area, with at least one pixel under them.
    strip.setPlacement(TabPlacement::Bottom);
    EXPECT_EQ(strip.tabStyle(), TabStyle::FlatButtons);
    EXPECT_EQ(strip.effectiveTabStyle(), TabStyle::Tabs);
    EXPECT_EQ(strip.tabRect(1).left(), strip.tabRect(0).right() + 1); // no button gaps
    EXPECT_GT(strip.tabRect(0).top(), strip.clientRect().bottom());
    EXPECT_GE(strip.height() - strip.tabRect(0).bottom(), 1);

    QSignalSpy clicked(&strip, &TabStrip::tabClicked);
    // Hit testing still maps the click to index 3 in the bottom layout.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(3).center());
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 3);

    // Returning to the top brings back the chosen style and puts the tabs above the client area.
    strip.setPlacement(TabPlacement::Top);
    EXPECT_EQ(strip.effectiveTabStyle(), TabStyle::FlatButtons);
    EXPECT_LT(strip.tabRect(0).bottom(), strip.clientRect().top());
}

TEST_F(TabStripWidget, FollowsTheModel)
{
    // Subscribed first, so row changes caused by any of the model edits below are recorded.
    QSignalSpy rows(&strip, &TabStrip::rowCountChanged);
    const int before = strip.tabRect(2).width();
    model.setCaption(2, QStringLiteral("A caption much wider than the one before"));
    EXPECT_GT(strip.tabRect(2).width(), before);
    model.removeTab(3);
    // After the removal only indices 0 to 2 exist, so the rect for 3 is null.
    EXPECT_TRUE(strip.tabRect(3).isNull());
    strip.resize(200, 200);
    addTabs(5);
    EXPECT_FALSE(rows.isEmpty());
    // The last emission carries the row count the strip ends up with.
    EXPECT_EQ(rows.last().at(0).toInt(), strip.rowCount());
    model.clear();
    // An empty model leaves no rows, and hit testing anywhere returns -1.
    EXPECT_EQ(strip.rowCount(), 0);
    EXPECT_EQ(strip.tabAt(QPoint(10, 10)), -1);
}

} // namespace
