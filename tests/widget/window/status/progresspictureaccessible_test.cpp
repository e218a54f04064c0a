// The progress picture as assistive technology reads it: a progress bar from
// 0 to 100 that tells what the picture shows.

#include "brivane/window/status/progresspicture.h"
#include "brivane/window/status/progresspictureaccessible.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace {

// The factory is installed first so that queryAccessibleInterface builds the interface through
// ProgressPictureAccessible::create, and it is removed at the end so later tests get the default.
TEST(ProgressPictureAccessibility, IsAProgressBarThatTellsWhatThePictureShows)
{
    QAccessible::installFactory(&ProgressPictureAccessible::create);
    ProgressPicture picture;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&picture);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::ProgressBar);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), "Progress");
    QAccessibleValueInterface *value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 100);
    EXPECT_EQ(value->currentValue().toInt(), 0) << "before any report";

    // A value of 30 out of 120 is 25 percent, not 30, so these checks show that the accessible
    // value follows the drawn percent and not the raw count.
    picture.ProgressPic(30, 120);
    ASSERT_TRUE(picture.picture().has_value());
    EXPECT_EQ(value->currentValue().toInt(), picture.picture()->percent);
    EXPECT_GT(value->currentValue().toInt(), 0);
    EXPECT_EQ(iface->text(QAccessible::Value), picture.picture()->text);
    QAccessible::removeFactory(&ProgressPictureAccessible::create);
}

} // namespace
