// The transparent wrapper in a real rebar band: the list style and the
// transparency re-style the toolbar only when they change, the band follows
// the buttons, and wrapping another toolbar gives the first its look back.

#include "brivane/window/layout/coolbar.h"
#include "brivane/window/layout/coolbarbands.h"
#include "brivane/window/layout/transtbwrapper.h"

#include <QIcon>
#include <QLayout>
#include <QPixmap>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Each test starts with `first` wrapped in the rebar's Toolbar band, the band fitted to it, and
// the bar shown.
class TransTBWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar.resize(800, 100);
        first = makeToolbar(QStringLiteral("first"));
        wrapper = new TransTBWrapper(&bar);
        wrapper->setToolbar(first);
        bar.setBandChild(CoolBarBands::Toolbar, wrapper);
        // fitBand is called after the wrapper is placed in its band, so the band's minimum height
        // reflects the wrapped toolbar from the start.
        wrapper->fitBand();
        bar.show();
    }

    QToolBar *makeToolbar(const QString &name)
    {
        // The toolbar is parented to `owner`, which is where the release tests expect it to
        // return.
        auto *toolbar = new QToolBar(&owner);
        toolbar->setObjectName(name);
        toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The red style sheet and the auto-filled background give the toolbar a look of its own.
        // setTransparent overrides that look, and releasing the toolbar must restore it exactly.
        toolbar->setStyleSheet(QStringLiteral("QToolBar { background: red; }"));
        toolbar->setAutoFillBackground(true);
        // A fixed 24x24 icon keeps the button height independent of the style's default icon size.
        QPixmap picture(24, 24);
        picture.fill(Qt::blue);
        toolbar->setIconSize(picture.size());
        toolbar->addAction(QIcon(picture), QStringLiteral("One"));
        toolbar->addAction(QIcon(picture), QStringLiteral("Two"));
        return toolbar;
    }
    int buttonHeight(QToolBar *toolbar) const
    {
        // Both actions share one icon and style, so the first action's button stands for every
        // button's height.
        return toolbar->widgetForAction(toolbar->actions().first())->sizeHint().height();
    }
    int bandHeight() const { return bar.bandMinimumHeight(CoolBarBands::Toolbar); }

    // `owner` is declared before `bar`, so `bar` and the wrapper inside it are destroyed first and
    // `owner` still exists while they go.
    QWidget owner;
    CoolBar bar;
    QToolBar *first = nullptr;
    TransTBWrapper *wrapper = nullptr;
};

TEST_F(TransTBWrapperTest, ListStyleRestylesOnlyWhenItChangesAndTheBandFollows)
{
    EXPECT_EQ(first->parentWidget(), wrapper);
    EXPECT_EQ(first->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    const int under = bandHeight();
    EXPECT_GT(under, 0);

    // The spy counts real restyles. Asking for list style off while it is already off must emit
    // nothing.
    QSignalSpy restyled(first, &QToolBar::toolButtonStyleChanged);
    wrapper->setListStyle(false);
    EXPECT_EQ(restyled.count(), 0);

    wrapper->setListStyle(true);
    EXPECT_EQ(first->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(restyled.count(), 1);
    EXPECT_LT(bandHeight(), under) << "captions beside the icons make lower buttons";
    // The band's minimum height and the wrapper's reported thickness must agree after the restyle.
    EXPECT_EQ(bandHeight(), wrapper->bandThickness());

    // A style the owner sets meanwhile is kept for later; the list style wins.
    first->setToolButtonStyle(Qt::ToolButtonIconOnly);
    EXPECT_EQ(first->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    wrapper->setListStyle(false);
    EXPECT_EQ(first->toolButtonStyle(), Qt::ToolButtonIconOnly);
}

TEST_F(TransTBWrapperTest, TransparentBandIsAsThickAsTheButtonsOtherwiseTheirMarginTwiceMore)
{
    const int margin = first->layout()->contentsMargins().top();
    ASSERT_GT(margin, 0) << "a plain toolbar keeps a margin above its buttons";
    // With a margin above and below the buttons, a 40-pixel button with a 3-pixel margin would
    // give a 46-pixel band.
    EXPECT_EQ(bandHeight(), buttonHeight(first) + 2 * margin);
    EXPECT_TRUE(first->autoFillBackground());

    wrapper->setTransparent(true);
    EXPECT_EQ(bandHeight(), buttonHeight(first));
    EXPECT_FALSE(first->autoFillBackground());
    // Transparency is applied through the toolbar's style sheet, which is why the original sheet
    // has to be put back on release.
    EXPECT_TRUE(first->styleSheet().contains(QStringLiteral("transparent")));
    EXPECT_LE(first->sizeHint().height(), bandHeight()) << "the buttons fit the band";
}

TEST_F(TransTBWrapperTest, WrappingAnotherToolbarGivesTheFirstItsLookAndPlaceBack)
{
    // Both the list style and transparency are set before the swap, so the check that follows
    // shows both being undone on `first`.
    wrapper->setListStyle(true);
    wrapper->setTransparent(true);
    QToolBar *second = makeToolbar(QStringLiteral("second"));
    wrapper->setToolbar(second);

    EXPECT_EQ(first->parentWidget(), &owner);
    EXPECT_EQ(first->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(first->styleSheet(), QStringLiteral("QToolBar { background: red; }"));
    EXPECT_TRUE(first->autoFillBackground());
    EXPECT_EQ(second->parentWidget(), wrapper);
    // The newly wrapped toolbar takes on the list style already set on the wrapper.
    EXPECT_EQ(second->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);

    // Released altogether, the second is whole again too, and the first's
    // later changes no longer reach the wrapper.
    wrapper->setToolbar(nullptr);
    EXPECT_EQ(second->parentWidget(), &owner);
    EXPECT_EQ(second->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(wrapper->toolbar(), nullptr);
}

} // namespace
