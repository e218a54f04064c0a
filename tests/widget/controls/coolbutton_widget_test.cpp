// The flat button's looks from its pixels: at rest, under the mouse and
// pressed, in both styles; the pressed look kept through a pop-up's click;
// a button drawn over its parent's background.

#include "common/controls/coolbutton.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fixed colours, so that each bevel line is told apart from the face.
QPalette testPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(200, 200, 200));
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(64, 64, 64));
    palette.setColor(QPalette::ButtonText, Qt::black);
    return palette;
}

struct Pixels
{
    QRgb topLeft;
    QRgb bottomRight;
    int captionLeft; // first column with caption ink, -1 without
    int captionTop;
};

Pixels pixelsOf(QWidget &button)
{
    const QImage image = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Pixels result{image.pixel(0, 0), image.pixel(image.width() - 1, image.height() - 1), -1, -1};
    // Caption ink: dark pixels inside the bevel and the focus frame.
    for (int x = 5; x < image.width() - 5 && result.captionLeft < 0; ++x)
        for (int y = 5; y < image.height() - 5; ++y)
            if (qGray(image.pixel(x, y)) < 40) {
                result.captionLeft = x;
                break;
            }
    for (int y = 5; y < image.height() - 5 && result.captionTop < 0; ++y)
        for (int x = 5; x < image.width() - 5; ++x)
            if (qGray(image.pixel(x, y)) < 40) {
                result.captionTop = y;
                break;
            }
    return result;
}

// The button in a larger window, so the pointer can be over the window
// and away from the button.
class CoolButtonTest : public testing::TestWithParam<int>
{
protected:
    CoolButtonTest()
    {
        window.resize(200, 100);
        button = new CoolButton(QStringLiteral("&Open"), &window);
        button->setPalette(testPalette());
        button->setCoolStyle(GetParam());
        button->setGeometry(50, 30, 90, 30);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        awayFromButton();
    }

    void awayFromButton() { QTest::mouseMove(&window, QPoint(5, 5)); }
    void overButton() { QTest::mouseMove(&window, QPoint(95, 45)); }

    QWidget window;
    CoolButton *button = nullptr;
};

const QRgb kFace = QColor(200, 200, 200).rgb();
const QRgb kLight = QColor(Qt::white).rgb();
const QRgb kDark = QColor(64, 64, 64).rgb();

TEST_P(CoolButtonTest, RestHoverPressAndLeave)
{
    const bool alwaysRaised = GetParam() == 1;
    const Pixels rest = pixelsOf(*button);
    EXPECT_EQ(rest.topLeft, alwaysRaised ? kLight : kFace);
    EXPECT_EQ(rest.bottomRight, alwaysRaised ? kDark : kFace);
    EXPECT_EQ(button->look(), alwaysRaised ? CoolButton::Look::Raised : CoolButton::Look::Flat);
    ASSERT_GE(rest.captionLeft, 0);

    overButton();
    ASSERT_TRUE(button->underMouse());
    const Pixels hover = pixelsOf(*button);
    EXPECT_EQ(hover.topLeft, kLight) << "a raised bevel under the mouse";
    EXPECT_EQ(hover.bottomRight, kDark);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(45, 15));
    const Pixels pressed = pixelsOf(*button);
    EXPECT_EQ(pressed.topLeft, kDark) << "sunken while pressed";
    EXPECT_EQ(pressed.bottomRight, kLight);
    EXPECT_EQ(pressed.captionLeft - rest.captionLeft, 1) << "the caption moves one pixel right";
    EXPECT_EQ(pressed.captionTop - rest.captionTop, 1) << "and one down";

    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(45, 15));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pixelsOf(*button).topLeft, kLight) << "raised again while still over it";

    awayFromButton();
    EXPECT_FALSE(button->underMouse());
    EXPECT_EQ(pixelsOf(*button).topLeft, alwaysRaised ? kLight : kFace);
}

TEST_P(CoolButtonTest, ReleasingOutsideDoesNotClick)
{
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    overButton();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(45, 15));
    QTest::mouseMove(button, QPoint(150, 15));
    EXPECT_NE(pixelsOf(*button).topLeft, kDark) << "not sunken once the pointer left";
    QTest::mouseMove(button, QPoint(45, 15));
    EXPECT_EQ(pixelsOf(*button).topLeft, kDark) << "sunken again when it comes back";
    QTest::mouseMove(button, QPoint(150, 15));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(150, 15));
    EXPECT_EQ(clicks, 0);
}

TEST_P(CoolButtonTest, PopMenuKeepsThePressedLookThroughTheClick)
{
    QRgb duringClick = 0;
    QObject::connect(button, &QPushButton::clicked,
                     [this, &duringClick] { duringClick = pixelsOf(*button).topLeft; });
    button->setPopMenu(true);
    overButton();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(45, 15));
    EXPECT_EQ(duringClick, kDark);
    EXPECT_FALSE(button->popMenu()) << "cleared once the click was handled";
    EXPECT_NE(pixelsOf(*button).topLeft, kDark);
}

INSTANTIATE_TEST_SUITE_P(Styles, CoolButtonTest, testing::Values(0, 1));

TEST(CoolButton, KeyboardFocusShowsAndSpaceClicks)
{
    QWidget window;
    auto *button = new CoolButton(QStringLiteral("&Open"), &window);
    button->setPalette(testPalette());
    button->resize(90, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    button->clearFocus();
    const QImage unfocused = button->grab().toImage();
    // Reached by the keyboard, as the focus frame is meant for.
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    EXPECT_NE(button->grab().toImage(), unfocused) << "a visible focus frame";
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(button, Qt::Key_O);
    EXPECT_EQ(clicks, 1) << "the access key alone does not click";
}

TEST(CoolButton, BackStyleIIShowsTheParentsBackground)
{
    QWidget parent;
    parent.setAutoFillBackground(true);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    parent.setPalette(red);
    parent.resize(120, 50);
    auto *button = new CoolButton(QString(), &parent);
    button->setGeometry(10, 10, 90, 30);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const auto centre = [&] { return parent.grab().toImage().pixelColor(55, 25); };
    EXPECT_NE(centre(), QColor(Qt::red)) << "an opaque face by default";
    button->setBackStyleII(true);
    EXPECT_EQ(centre(), QColor(Qt::red));
}

TEST(CoolButton, PictureWithoutCaptionIsCentred)
{
    CoolButton button{QString()};
    QPixmap picture(16, 16);
    picture.fill(Qt::blue);
    button.setIcon(QIcon(picture));
    button.setIconSize(QSize(16, 16));
    button.resize(80, 40);
    const QImage image = button.grab().toImage();
    EXPECT_EQ(image.pixelColor(40 - 8, 20 - 8), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(40 + 7, 20 + 7), QColor(Qt::blue));
    EXPECT_NE(image.pixelColor(40 - 9, 20), QColor(Qt::blue));
}

} // namespace
