/*
 * Checks how CoolBar lays its bands out in rows, how new-row flags, band toggles and gripper drags
 * change the model and the bar's height, which mouse buttons raise which signals, and how
 * captions, minimum heights and replaced children are handled. The model's toString lists band
 * keys in order with " | " between rows, and most tests compare against it. Toggling goes through
 * a CoolBarPersistence over the bar's model, with settings that hold nothing.
 */
#include "brivane/window/layout/coolbar.h"
#include "brivane/window/layout/coolbarbands.h"
#include "brivane/window/layout/coolbarpersistence.h"
#include "brivane/window/layout/coolbarsettings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Reads no stored number and drops every write, so band toggles change only the model.
class NoSettings : public CoolBarSettings
{
public:
    NumberRead readNumber(const QString &) override { return {}; }
    void writeNumber(const QString &, qint32) override {}
};

// A shown bar 900 pixels wide with a toolbar, an address box and a links bar
// in its three bands.
class CoolBarTest : public ::testing::Test
{
protected:
    CoolBarTest()
    {
        toolbar = new QToolBar;
        toolbar->setObjectName(QStringLiteral("Toolbar1"));
        for (const char *text : {"Back", "Forward", "Stop", "Refresh", "Home"})
            toolbar->addAction(QString::fromLatin1(text));
        address = new QComboBox;
        address->setObjectName(QStringLiteral("URLText"));
        address->setEditable(true);
        links = new QToolBar;
        links->setObjectName(QStringLiteral("Toolbar2"));
        links->addAction(QStringLiteral("Links"));

        bar.setBandChild(CoolBarBands::Toolbar, toolbar);
        bar.setBandChild(CoolBarBands::Address, address);
        bar.setBandChild(CoolBarBands::Links, links);
        // Width fixed at 900 and height the bar's preferred one, so the band rectangles have known
        // edges.
        bar.resize(900, bar.sizeHint().height());
        bar.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }

    // A hidden band gives an empty rectangle.
    QRect rectOf(const QString &key) const { return bar.bandRect(key); }
    // Presses the band's gripper, moves the pointer by offset, releases.
    void dragGripper(const QString &key, const QPoint &offset)
    {
        // The press starts at the gripper's centre, the pointer moves once by offset, and the
        // release happens there.
        const QPoint start = bar.gripperRect(key).center();
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(&bar, start + offset);
        QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, start + offset);
    }

    CoolBar bar;
    NoSettings settings;
    // Declared after bar and settings, so both exist when the persistence is built from them.
    CoolBarPersistence persistence{bar.model(), settings};
    QToolBar *toolbar = nullptr;
    QComboBox *address = nullptr;
    QToolBar *links = nullptr;
};

TEST_F(CoolBarTest, LaysOutTheDesignedBands)
{
    EXPECT_EQ(bar.objectName(), QStringLiteral("CoolBar1"));
    // The toolbar fills row one; the address and links bands share row two.
    EXPECT_EQ(bar.model().toString().toStdString(), "CoolToolbar | CoolURLText CoolLinks");
    EXPECT_EQ(bar.bandCaption(CoolBarBands::Address), QStringLiteral("Address:  "));

    const QRect toolbarBand = rectOf(CoolBarBands::Toolbar);
    const QRect addressBand = rectOf(CoolBarBands::Address);
    const QRect linksBand = rectOf(CoolBarBands::Links);
    // A band alone in its row spans the full 900 pixels.
    EXPECT_EQ(toolbarBand.width(), 900);
    EXPECT_GE(toolbarBand.height(), 35); // 525 twips at least
    EXPECT_GT(addressBand.top(), toolbarBand.bottom());
    EXPECT_EQ(addressBand.width(), CoolBarBands::kAddressDesignedWidth);
    // the last band of the row stretches to the row's end
    EXPECT_EQ(linksBand.left(), addressBand.right() + 1);
    EXPECT_EQ(linksBand.right(), 899);
    // The bar ends at the bottom of its last row.
    EXPECT_EQ(bar.height(), addressBand.bottom() + 1);

    // children inside their bands, after the gripper
    EXPECT_TRUE(toolbarBand.contains(toolbar->geometry()));
    EXPECT_TRUE(addressBand.contains(address->geometry()));
    EXPECT_TRUE(linksBand.contains(links->geometry()));
    // Children start after their band's gripper.
    EXPECT_GT(address->x(), bar.gripperRect(CoolBarBands::Address).right());
    // the drag-address icon stands just left of the address box
    const QWidget *handle = bar.findChild<QWidget *>(QStringLiteral("DragURLBox"));
    ASSERT_EQ(handle, bar.dragHandle());
    EXPECT_TRUE(handle->isVisible());
    EXPECT_LE(handle->geometry().right(), address->x());
    EXPECT_GE(handle->x(), address->x() - handle->width() - CoolBar::kBandPadding);
    EXPECT_TRUE(addressBand.contains(handle->geometry()));
}

TEST_F(CoolBarTest, RowsFollowTheNewRowFlags)
{
    QSignalSpy heights(&bar, &CoolBar::heightChanged);
    const int twoRows = bar.height();

    // Putting links on a row of its own gives three rows.
    bar.model().setNewRow(bar.model().indexOf(CoolBarBands::Links), true);
    EXPECT_EQ(bar.model().rows().size(), 3);
    EXPECT_EQ(rectOf(CoolBarBands::Address).width(), 900); // now last of its row
    EXPECT_GT(rectOf(CoolBarBands::Links).top(), rectOf(CoolBarBands::Address).bottom());
    const int threeRows = bar.height();
    EXPECT_GT(threeRows, twoRows);
    // The height follows the rows, not the width, so at 500 it stays the same.
    EXPECT_EQ(bar.heightForWidth(500), threeRows);
    EXPECT_TRUE(rectOf(CoolBarBands::Links).contains(links->geometry()));

    bar.model().setNewRow(bar.model().indexOf(CoolBarBands::Links), false);
    EXPECT_EQ(bar.height(), twoRows);
    // Clearing the address band's flag joins all three bands in one row, lower than two rows.
    bar.model().setNewRow(bar.model().indexOf(CoolBarBands::Address), false);
    EXPECT_EQ(bar.model().rows().size(), 1);
    EXPECT_LT(bar.height(), twoRows);
    EXPECT_EQ(rectOf(CoolBarBands::Links).right(), 899);

    // One height signal per change, carrying the new height: three rows, back to two, then one.
    ASSERT_EQ(heights.size(), 3);
    EXPECT_EQ(heights.at(0).at(0).toInt(), threeRows);
    EXPECT_EQ(heights.at(1).at(0).toInt(), twoRows);
    EXPECT_EQ(heights.at(2).at(0).toInt(), bar.height());
}

struct ToggleCase
{
    const char *key;
    const char *hiddenChildren; // object names, blank-separated
    // Expected model text once the band is hidden.
    const char *rows;
};

// Names each case by its band key.
void PrintTo(const ToggleCase &c, std::ostream *os)
{
    *os << c.key;
}

class CoolBarToggle : public CoolBarTest, public ::testing::WithParamInterface<ToggleCase>
{
};

TEST_P(CoolBarToggle, HidesTheBandAndShrinksTheBarWhenARowEmpties)
{
    const ToggleCase &c = GetParam();
    const QString key = QString::fromLatin1(c.key);
    const int before = bar.height();
    QSignalSpy heights(&bar, &CoolBar::heightChanged);
    QSignalSpy visibility(&bar, &CoolBar::bandVisibilityChanged);

    // toggleBand returns the band's new visibility: false after hiding, true after showing again.
    EXPECT_FALSE(persistence.toggleBand(key));
    EXPECT_EQ(bar.model().toString().toStdString(), c.rows);
    const QStringList hidden = QString::fromLatin1(c.hiddenChildren).split(QLatin1Char(' '));
    // Hiding a band hides every child it holds; the address band takes the drag handle with it.
    for (const QString &name : hidden)
        EXPECT_FALSE(bar.findChild<QWidget *>(name)->isVisible()) << name.toStdString();
    // In both cases a row empties, so the bar shrinks.
    EXPECT_LT(bar.height(), before);
    ASSERT_EQ(heights.size(), 1);
    EXPECT_EQ(heights.at(0).at(0).toInt(), bar.height());
    ASSERT_EQ(visibility.size(), 1);
    // The visibility signal carries the band's key and false.
    EXPECT_EQ(visibility.at(0).at(0).toString(), key);
    EXPECT_FALSE(visibility.at(0).at(1).toBool());
    EXPECT_TRUE(rectOf(key).isEmpty());

    // Showing the band again restores every child and the height.
    EXPECT_TRUE(persistence.toggleBand(key));
    for (const QString &name : hidden)
        EXPECT_TRUE(bar.findChild<QWidget *>(name)->isVisible()) << name.toStdString();
    EXPECT_EQ(bar.height(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, CoolBarToggle,
    ::testing::Values(ToggleCase{"CoolToolbar", "Toolbar1", "CoolURLText CoolLinks"},
                      // the links band moves up beside the toolbar
                      ToggleCase{"CoolURLText", "URLText DragURLBox", "CoolToolbar CoolLinks"}));

TEST_F(CoolBarTest, HidingTheLinksBandLeavesTheRows)
{
    // The address band still fills row two alone, so there are still two rows.
    persistence.toggleBand(CoolBarBands::Links);
    EXPECT_FALSE(links->isVisible());
    EXPECT_EQ(bar.model().toString().toStdString(), "CoolToolbar | CoolURLText");
    // The address band now ends its row, so it stretches to the last pixel.
    EXPECT_EQ(rectOf(CoolBarBands::Address).right(), 899);
    // the row is as high as its highest band left
    EXPECT_EQ(bar.height(), rectOf(CoolBarBands::Address).bottom() + 1);
}

TEST_F(CoolBarTest, DraggingAGripperSidewaysResizesTheBandBeforeIt)
{
    QSignalSpy moved(&bar, &CoolBar::bandsMoved);
    const int addressWidth = address->width();

    // Moving the links gripper 100 pixels left shrinks the band before it by 100 in its rectangle,
    // its stored width and its child alike, so designed width W becomes W - 100.
    dragGripper(CoolBarBands::Links, QPoint(-100, 0));
    EXPECT_EQ(rectOf(CoolBarBands::Address).width(), CoolBarBands::kAddressDesignedWidth - 100);
    EXPECT_EQ(bar.model().band(bar.model().indexOf(CoolBarBands::Address)).width,
              CoolBarBands::kAddressDesignedWidth - 100);
    EXPECT_EQ(address->width(), addressWidth - 100);
    // Links still stretches to the row's end.
    EXPECT_EQ(rectOf(CoolBarBands::Links).right(), 899);
    EXPECT_EQ(moved.size(), 1);

    // the first band of a row has nothing before it to resize
    dragGripper(CoolBarBands::Address, QPoint(50, 0));
    // The address band stays at the left edge and no move is signalled.
    EXPECT_EQ(rectOf(CoolBarBands::Address).left(), 0);
    EXPECT_EQ(moved.size(), 1);
}

TEST_F(CoolBarTest, DraggingAGripperDownAndUpMovesTheBandBetweenRows)
{
    QSignalSpy moved(&bar, &CoolBar::bandsMoved);
    const int twoRows = bar.height();
    const QRect linksBand = rectOf(CoolBarBands::Links);

    // A drag down by one band height puts links on a new row below the address band.
    dragGripper(CoolBarBands::Links, QPoint(0, linksBand.height()));
    EXPECT_EQ(bar.model().toString().toStdString(), "CoolToolbar | CoolURLText | CoolLinks");
    EXPECT_GT(bar.height(), twoRows);
    EXPECT_EQ(moved.size(), 1);

    // Dragging back up by the same amount returns it to the address band's row.
    dragGripper(CoolBarBands::Links, QPoint(0, -linksBand.height()));
    EXPECT_EQ(bar.model().toString().toStdString(), "CoolToolbar | CoolURLText CoolLinks");
    EXPECT_EQ(bar.height(), twoRows);

    // Dragging the address band up joins it to the toolbar's row, and links, with no new-row flag
    // of its own, follows into that row.
    dragGripper(CoolBarBands::Address, QPoint(0, -linksBand.height()));
    EXPECT_EQ(bar.model().toString().toStdString(), "CoolToolbar CoolURLText CoolLinks");
    // Each of the three drags signalled once.
    EXPECT_EQ(moved.size(), 3);
}

TEST_F(CoolBarTest, RightButtonAsksForTheMenuAndOtherButtonsSaySo)
{
    QSignalSpy menu(&bar, &CoolBar::contextMenuRequested);
    QSignalSpy other(&bar, &CoolBar::otherButtonPressed);
    // 20 pixels right of the gripper centre, on the address band's caption.
    const QPoint onCaption = bar.gripperRect(CoolBarBands::Address).center() + QPoint(20, 0);

    QTest::mouseClick(&bar, Qt::RightButton, Qt::NoModifier, onCaption);
    ASSERT_EQ(menu.size(), 1);
    // The request carries the press point in global coordinates.
    EXPECT_EQ(menu.at(0).at(0).toPoint(), bar.mapToGlobal(onCaption));
    EXPECT_EQ(other.size(), 0);

    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, onCaption);
    QTest::mouseClick(&bar, Qt::MiddleButton, Qt::NoModifier, onCaption);
    // Left and middle clicks each raise the other-button signal and never the menu request.
    EXPECT_EQ(other.size(), 2);
    EXPECT_EQ(menu.size(), 1);

    // the platform's own menu request goes no further than the bar
    QContextMenuEvent request(QContextMenuEvent::Mouse, onCaption, bar.mapToGlobal(onCaption));
    // Ignored first, so being accepted afterwards shows the bar took the event, and the unchanged
    // count shows it asked for no second menu.
    request.ignore();
    QApplication::sendEvent(&bar, &request);
    EXPECT_TRUE(request.isAccepted());
    EXPECT_EQ(menu.size(), 1);
}

TEST_F(CoolBarTest, TranslatesItsBandCaptions)
{
    const int childLeft = address->x();
    // The function is applied to each caption; only the address caption changes here.
    bar.translateTexts([](const QString &text) {
        return text == QStringLiteral("Address:  ") ? QStringLiteral("Web address of the page:  ")
                                                    : text;
    });
    EXPECT_EQ(bar.bandCaption(CoolBarBands::Address), QStringLiteral("Web address of the page:  "));
    // The toolbar band has no caption, and it stays empty after translation.
    EXPECT_EQ(bar.bandCaption(CoolBarBands::Toolbar), QString());
    EXPECT_FALSE(bar.takesWindowFont());
    // the longer caption pushes the address box to the right
    EXPECT_GT(address->x(), childLeft);
    EXPECT_TRUE(rectOf(CoolBarBands::Address).contains(address->geometry()));
}

TEST_F(CoolBarTest, FollowsItsChildrenAndMinimumHeights)
{
    const int before = bar.height();
    // A minimum height above the toolbar's own sets its band to exactly 60, and the bar grows with
    // it.
    bar.setBandMinimumHeight(CoolBarBands::Toolbar, 60);
    EXPECT_EQ(rectOf(CoolBarBands::Toolbar).height(), 60);
    EXPECT_GT(bar.height(), before);

    // a replaced child is hidden and the new one takes its place
    auto *box = new QComboBox;
    // Replacing the address child hides the old box and shows and places the new one.
    bar.setBandChild(CoolBarBands::Address, box);
    EXPECT_FALSE(address->isVisible());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(bar.bandChild(CoolBarBands::Address), box);
    EXPECT_TRUE(rectOf(CoolBarBands::Address).contains(box->geometry()));
}

} // namespace
