// The program's pictures come out of the program itself, at the size and
// pixel density asked for.

#include "brivane/desktop/artwork.h"
#include "tests/support/qtprinters.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// True when some pixel is not fully transparent.
bool drawsSomething(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

TEST(Artwork, EveryPictureRendersSharpAtOneAndTwoTimes)
{
    const QStringList pictures{Artwork::ProgramIcon,  Artwork::DropBox,      Artwork::AboutBanner,
                               Artwork::aboutFace(1), Artwork::aboutFace(2), Artwork::aboutFace(3),
                               Artwork::aboutFace(4)};
    for (const QString &picture : pictures) {
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = Artwork::pixmap(picture, QSize(32, 40), ratio);
            EXPECT_EQ(pixmap.size(), QSize(32, 40) * ratio) << picture.toStdString();
            EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(32, 40)) << picture.toStdString();
            EXPECT_TRUE(drawsSomething(pixmap)) << picture.toStdString();
        }
    }
    EXPECT_TRUE(Artwork::pixmap(QStringLiteral(":/artwork/missing.svg"), QSize(8, 8), 1).isNull());
}

TEST(Artwork, TheDropBoxPictureFillsTheBoxAndTheIconHasEverySize)
{
    // 1875 x 2535 twips: the picture behind the unfolded box.
    EXPECT_EQ(Artwork::naturalSize(Artwork::DropBox), QSize(125, 169));
    const QIcon icon = Artwork::programIcon();
    for (const int side : {16, 32, 48, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side))) << side;
}

} // namespace
