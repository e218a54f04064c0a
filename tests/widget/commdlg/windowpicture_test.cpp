// Copies of what a widget, or the screen, shows.

#include "brivane/controls/windowpicture.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window filled white with a red square at (10, 10), 20 pixels wide.
class WindowPictureTest : public ::testing::Test
{
protected:
    WindowPictureTest() : square(&window)
    {
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::white));
        window.setGeometry(100, 80, 60, 50);
        square.setAutoFillBackground(true);
        square.setPalette(QPalette(Qt::red));
        square.setGeometry(10, 10, 20, 20);
    }

    // The colours of the picture's corners and centre, in one line.
    static QString colours(const QPixmap &picture)
    {
        const QImage image = picture.toImage();
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        QStringList names;
        for (const QPoint &point : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                                    QPoint(right, bottom), QPoint(right / 2, bottom / 2)})
            names << QColor(image.pixel(point)).name();
        return names.join(QLatin1Char(' '));
    }

    QWidget window;
    QWidget square;
};

TEST_F(WindowPictureTest, CopiesTheRectangleOfAWidgetWithItsChildren)
{
    const QPixmap picture = CaptureWindowPicture(&window, QRect(5, 5, 20, 20));

    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(20, 20));
    // Top-left corner on the window's white, the rest on the square.
    EXPECT_EQ(colours(picture), QStringLiteral("#ffffff #ffffff #ffffff #ff0000 #ff0000"));
}

TEST_F(WindowPictureTest, NothingToCopyGivesNoPicture)
{
    EXPECT_TRUE(CaptureWindowPicture(&window, QRect(5, 5, 0, 10)).isNull());
    EXPECT_TRUE(CaptureWindowPicture(&window, QRect(200, 200, 10, 10)).isNull());
}

TEST_F(WindowPictureTest, WithoutWidgetCopiesTheScreen)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint squareOnScreen = square.mapToGlobal(QPoint(0, 0));

    const QPixmap picture = CaptureWindowPicture(nullptr, QRect(squareOnScreen, QSize(20, 20)));

    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(20, 20));
    EXPECT_EQ(colours(picture), QStringLiteral("#ff0000 #ff0000 #ff0000 #ff0000 #ff0000"));
}

} // namespace
