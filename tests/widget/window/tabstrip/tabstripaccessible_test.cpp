// The tab strip as assistive technology reads it: its tabs as page tabs named
// by their captions, the selected one marked, the default action doing what a
// click does; the strip's real children (the page area) after the tabs.

#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabstripaccessible.h"
#include "brivane/window/tabs/tabstripmodel.h"
#include "tests/support/qtprinters.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TabStripAccessibility : public ::testing::Test
{
protected:
    // The factory is installed once for the suite, so QAccessible builds TabStripAccessible
    // interfaces for the strip. It is removed afterwards so that other suites get the default
    // interfaces.
    static void SetUpTestSuite() { QAccessible::installFactory(&TabStripAccessible::create); }
    static void TearDownTestSuite() { QAccessible::removeFactory(&TabStripAccessible::create); }

    void SetUp() override
    {
        for (const char *caption : {"News", "Mail", "Weather"})
            model.appendTab(QString::fromUtf8(caption), model.count() + 1);
        // Only tab 1 gets a tooltip. The tests later read it back as that tab's description.
        model.setTooltip(1, QStringLiteral("http://mail.example/"));
        model.select(1);
        strip.resize(500, 200);
        strip.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
        // The interface is queried only after the strip is shown, so the children report real
        // on-screen rectangles.
        iface = QAccessible::queryAccessibleInterface(&strip);
        ASSERT_NE(iface, nullptr);
    }

    // The tabs as "caption" or "caption*" (selected), in child order.
    QString tabs() const
    {
        QStringList names;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            // Children that are not page tabs, such as child widgets placed after the tabs, are
            // left out of the list.
            if (child->role() != QAccessible::PageTab)
                continue;
            // A selected tab is followed by "*", as in "News Mail* Weather".
            names << child->text(QAccessible::Name) + (child->state().selected ? "*" : "");
        }
        return names.join(QLatin1Char(' '));
    }

    TabStripModel model;
    TabStrip strip{model};
    QAccessibleInterface *iface = nullptr;
};

TEST_F(TabStripAccessibility, ListsItsTabsByCaptionWithTheSelectedOneMarked)
{
    EXPECT_EQ(iface->role(), QAccessible::PageTabList);
    EXPECT_EQ(iface->childCount(), 3);
    EXPECT_EQ(tabs(), QStringLiteral("News Mail* Weather"));

    QAccessibleInterface *mail = iface->child(1);
    EXPECT_EQ(mail->text(QAccessible::Description), QStringLiteral("http://mail.example/"));
    EXPECT_EQ(mail->parent(), iface);
    EXPECT_EQ(iface->indexOfChild(mail), 1);
    EXPECT_TRUE(mail->state().selectable);
    EXPECT_FALSE(mail->state().invisible);
    // Accessible rects are in screen coordinates, so the tab's widget rect is moved to global
    // coordinates before comparing.
    const QRect onScreen(strip.mapToGlobal(strip.tabRect(1).topLeft()), strip.tabRect(1).size());
    EXPECT_EQ(mail->rect(), onScreen);
    // childAt takes screen coordinates too, and the centre of tab 1 must return the same interface
    // object.
    EXPECT_EQ(iface->childAt(onScreen.center().x(), onScreen.center().y()), mail);

    // The strip follows the model: a new caption, another selection, a new tab.
    model.setCaption(0, QStringLiteral("Sports"));
    model.select(2);
    model.appendTab(QStringLiteral("Maps"), 9);
    EXPECT_EQ(tabs(), QStringLiteral("Sports Mail Weather* Maps"));
    // The interface pointer taken before the caption change, selection change and append is still
    // the one returned for index 1.
    EXPECT_EQ(iface->child(1), mail) << "a tab keeps its interface";
}

TEST_F(TabStripAccessibility, DefaultActionChoosesTheTabAsAClickDoes)
{
    QSignalSpy clicked(&strip, &TabStrip::tabClicked);
    QAccessibleActionInterface *action = iface->child(2)->actionInterface();
    ASSERT_NE(action, nullptr);
    // The press action must be the first name listed, since that is the tab's default action.
    ASSERT_EQ(action->actionNames().value(0), QAccessibleActionInterface::pressAction());

    action->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 2);

    // While the strip takes no clicks, neither does its tab.
    strip.setClicksEnabled(false);
    // The disabled state mirrors setClicksEnabled(false), and while it holds neither press nor an
    // unknown action name raises a click.
    EXPECT_TRUE(iface->child(2)->state().disabled);
    action->doAction(QAccessibleActionInterface::pressAction());
    action->doAction(QStringLiteral("no such action"));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(TabStripAccessibility, RemovedTabsGoInvalidAndThePageAreaFollowsTheTabs)
{
    QSignalSpy clicked(&strip, &TabStrip::tabClicked);
    QAccessibleInterface *last = iface->child(2);
    // The interface taken for tab 2 outlives the tab's removal. Afterwards it reports itself
    // invalid, has an empty name and is no longer found among the children.
    model.removeTab(2);
    EXPECT_FALSE(last->isValid());
    EXPECT_TRUE(last->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(iface->indexOfChild(last), -1);
    // Pressing through the stale interface raises no click.
    last->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 0);

    // A real child widget is listed after the tabs. With two tabs left it becomes child 2, and
    // indices past it or below zero give null.
    auto *pageArea = new QWidget(&strip);
    pageArea->show();
    ASSERT_EQ(iface->childCount(), 3);
    QAccessibleInterface *area = iface->child(2);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->object(), pageArea);
    EXPECT_EQ(iface->indexOfChild(area), 2);
    EXPECT_EQ(iface->child(3), nullptr);
    EXPECT_EQ(iface->child(-1), nullptr);
}

} // namespace
