// The About box: its title and credits, the icon's cycle of faces, the large
// picture on the white panel, the web-address label.

#include "brivane/desktop/aboutbox.h"
#include "brivane/desktop/abouttexts.h"
#include "tests/support/qtprinters.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AboutBoxTest : public ::testing::Test
{
protected:
    AboutBoxTest()
        : box(
              QStringLiteral("2.7.0"),
              {QStringLiteral("6.4.2"), QStringLiteral("6.4.2"), QStringLiteral("102.0.5005.177"),
               QStringLiteral("108.0.5359.181")},
              [this](const QString &address) { opened << address; }, nullptr)
    {
        box.show();
    }

    QLabel *label(const char *name) { return box.findChild<QLabel *>(QString::fromLatin1(name)); }
    QImage iconImage() { return label("picIcon")->pixmap().toImage(); }

    QStringList opened;
    AboutBox box;
};

TEST_F(AboutBoxTest, SaysWhatItIsAndWhatItRunsOn)
{
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Brivane"));
    EXPECT_EQ(label("lblTitle")->text(), QStringLiteral("Brivane Version 2.70"));
    EXPECT_FALSE(box.isModal());
    EXPECT_EQ(box.size(), QSize(414, 306));
    const auto *credits = box.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    ASSERT_TRUE(credits);
    EXPECT_TRUE(credits->isReadOnly());
    EXPECT_TRUE(
        credits->toPlainText().contains(QStringLiteral("based on Chromium 102.0.5005.177")));
    EXPECT_FALSE(iconImage().isNull());
}

TEST_F(AboutBoxTest, FiveClicksOnTheIconBringItBack)
{
    const QImage programIcon = iconImage();
    QList<QImage> seen{programIcon};
    QStringList tags;
    for (int click = 1; click <= 5; ++click) {
        QTest::mouseClick(label("picIcon"), Qt::LeftButton);
        tags << label("picIcon")->property("tag").toString();
        if (click < 5) {
            EXPECT_FALSE(seen.contains(iconImage())) << "click " << click;
            seen << iconImage();
        }
    }
    EXPECT_EQ(tags, QStringList({"1", "2", "3", "4", ""}));
    EXPECT_EQ(box.face(), 0);
    EXPECT_EQ(iconImage(), programIcon);
}

TEST_F(AboutBoxTest, NothingCoversTheIconOrTheTexts)
{
    // Every point of the icon takes the mouse itself, and no label lies over another.
    QLabel *icon = label("picIcon");
    for (const QPoint &point : {icon->rect().topLeft(), icon->rect().center(),
                                icon->rect().bottomRight(), icon->rect().bottomLeft()})
        EXPECT_EQ(box.childAt(icon->mapTo(&box, point)), icon) << point.x() << "," << point.y();
    const QList<QLabel *> labels = box.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (const QLabel *one : labels) {
        for (const QLabel *other : labels) {
            if (one == other || !one->isVisible() || !other->isVisible() || one->text().isEmpty() ||
                other->text().isEmpty())
                continue;
            EXPECT_FALSE(one->geometry().intersects(other->geometry()))
                << one->objectName().toStdString() << " over " << other->objectName().toStdString();
        }
    }
}

TEST_F(AboutBoxTest, TitleShowsTheLargePictureAClickHidesIt)
{
    QWidget *panel = box.findChild<QWidget *>(QStringLiteral("picBanner"));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(label("lblTitle"), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), box.rect());
    QLabel *picture = label("imgBanner");
    EXPECT_EQ(picture->x(), (box.width() - picture->width()) / 2);
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(AboutBoxTest, WebAddressOpensThroughTheOwnerCloseCloses)
{
    QTest::mouseClick(label("lblWeb"), Qt::LeftButton);
    EXPECT_EQ(opened, QStringList({AboutTexts::WebAddress}));
    QTest::mouseClick(box.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
}

} // namespace
