// The rebar and the close bar as assistive technology reads them: the rebar's
// bands as named tool bars holding their widgets, hidden bands marked, and
// the close bar as a named tool bar.

#include "brivane/window/layout/closebar.h"
#include "brivane/window/layout/closebaraccessible.h"
#include "brivane/window/layout/coolbar.h"
#include "brivane/window/layout/coolbaraccessible.h"
#include "brivane/window/layout/coolbarbands.h"
#include "tests/support/qtprinters.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

class LayoutAccessibility : public ::testing::Test
{
protected:
    // The factories are installed once for the whole suite, so every queryAccessibleInterface call
    // in these tests goes through them. They are removed afterwards so that later suites get Qt's
    // default interfaces again.
    static void SetUpTestSuite()
    {
        QAccessible::installFactory(&CoolBarAccessible::create);
        QAccessible::installFactory(&createCloseBarAccessible);
    }
    static void TearDownTestSuite()
    {
        QAccessible::removeFactory(&CoolBarAccessible::create);
        QAccessible::removeFactory(&createCloseBarAccessible);
    }
};

// Each band as "name: its children's object names", hidden bands in brackets.
QString bands(QAccessibleInterface *bar)
{
    // Builds one row per band, in child order, joined by " | ". Checking each band's structure
    // while the row is printed means that one string comparison also covers roles, parents and
    // indices.
    QStringList rows;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface *band = bar->child(i);
        QStringList parts;
        for (int j = 0; j < band->childCount(); ++j) {
            parts << band->child(j)->object()->objectName();
            // indexOfChild must return the same position that child(j) came from, so that a screen
            // reader can walk the tree both ways.
            EXPECT_EQ(band->indexOfChild(band->child(j)), j);
        }
        QString row = band->text(QAccessible::Name) + QStringLiteral(": ") + parts.join(' ');
        // The band's invisible state is what adds the brackets, so a hidden Toolbar band prints as
        // "[Standard Buttons: Toolbar1]".
        rows << (band->state().invisible ? '[' + row + ']' : row);
        EXPECT_EQ(band->role(), QAccessible::ToolBar);
        EXPECT_EQ(band->parent(), bar);
        EXPECT_EQ(bar->indexOfChild(band), i);
    }
    return rows.join(QStringLiteral(" | "));
}

TEST_F(LayoutAccessibility, RebarShowsItsBandsAsNamedToolBars)
{
    CoolBar bar;
    auto *toolbar = new QToolBar;
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->addAction(QStringLiteral("Back"));
    auto *address = new QLineEdit;
    address->setObjectName(QStringLiteral("URLText"));
    bar.setBandChild(CoolBarBands::Toolbar, toolbar);
    bar.setBandChild(CoolBarBands::Address, address);
    bar.setBandCaption(CoolBarBands::Address, QStringLiteral("&Address:  "));
    // Naming the drag handle makes it show up as the Address band's first child, ahead of URLText,
    // in the expected string.
    bar.dragHandle()->setObjectName(QStringLiteral("DragURLBox"));
    // Sizing the bar to its size hint lays the bands out, so that bandRect has real geometry to
    // compare with.
    bar.resize(800, bar.sizeHint().height());
    bar.show();
    // Waiting for exposure lets mapToGlobal give real screen coordinates for the rect checks
    // below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Grouping);
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
    // "Links Bar: " ends with nothing because no widget was handed to that band.
    EXPECT_EQ(
        bands(iface),
        QStringLiteral("Standard Buttons: Toolbar1 | Address: DragURLBox URLText | Links Bar: "));

    QAccessibleInterface *addressBand = iface->child(1);
    // Accessible rects are in screen coordinates, so the band's rect in rebar coordinates is moved
    // by the rebar's global top-left.
    const QRect onScreen(bar.mapToGlobal(bar.bandRect(CoolBarBands::Address).topLeft()),
                         bar.bandRect(CoolBarBands::Address).size());
    EXPECT_EQ(addressBand->rect(), onScreen);
    // childAt also takes screen coordinates. The Address band's centre must resolve to the band
    // itself, not to one of its widgets.
    EXPECT_EQ(iface->childAt(onScreen.center().x(), onScreen.center().y()), addressBand);

    // Hiding a band through the model keeps it in the child list and only marks it invisible, so
    // there are still three bands.
    bar.model().setVisible(bar.model().indexOf(CoolBarBands::Toolbar), false);
    EXPECT_EQ(
        bands(iface),
        QStringLiteral("[Standard Buttons: Toolbar1] | Address: DragURLBox URLText | Links Bar: "));
    // With three bands, index 3 is past the end and must give null rather than a stale band.
    EXPECT_EQ(iface->child(3), nullptr);
}

TEST_F(LayoutAccessibility, CloseBarIsANamedToolBarOfItsParts)
{
    CloseBar closeBar;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&closeBar);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::ToolBar);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Close Bar"));
    EXPECT_EQ(iface->childCount(), 3); // two buttons and the picture
}

} // namespace
