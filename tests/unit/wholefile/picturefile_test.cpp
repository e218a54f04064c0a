#include "common/wholefile/picturefile.h"
#include "tests/support/testdirs.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A 3 x 2 picture in PNG.
QByteArray png()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

enum class Kind { Picture, TextNamedGif, Oversize, Fifo, DevZeroLink };

struct PictureCase
{
    const char *name;
    Kind kind;
    bool decoded;
};

QString make(const TestDirs &dirs, Kind kind)
{
    const QString path = dirs.root() + QStringLiteral("/skin.gif");
    switch (kind) {
    case Kind::Picture:
        return dirs.writeFile(QStringLiteral("skin.gif"), png());
    case Kind::TextNamedGif:
        return dirs.writeFile(QStringLiteral("skin.gif"), "GIF? no, just text");
    case Kind::Oversize: {
        // A picture followed by padding: its size alone refuses it.
        QByteArray content = png();
        content.append(QByteArray(PictureFile::kMaxBytes + 1 - content.size(), '\0'));
        return dirs.writeFile(QStringLiteral("skin.gif"), content);
    }
    case Kind::Fifo:
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    case Kind::DevZeroLink:
        EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        return path;
    }
    return path;
}

class PictureFiles : public testing::TestWithParam<PictureCase>
{
};

// A skin named in the store is read before the window shows: a FIFO must
// be refused at once (no writer ever comes), /dev/zero must not fill memory,
// and the content decides what a picture is, not the name.
TEST_P(PictureFiles, OnlyARegularFileHoldingAPictureIsDecoded)
{
    TestDirs dirs;
    const QImage image = PictureFile::read(make(dirs, GetParam().kind));
    EXPECT_EQ(image.isNull(), !GetParam().decoded);
    if (GetParam().decoded) {
        EXPECT_EQ(image.size(), QSize(3, 2));
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PictureFiles,
                         testing::Values(PictureCase{"Picture", Kind::Picture, true},
                                         PictureCase{"TextNamedGif", Kind::TextNamedGif, false},
                                         PictureCase{"Oversize", Kind::Oversize, false},
                                         PictureCase{"Fifo", Kind::Fifo, false},
                                         PictureCase{"DevZeroLink", Kind::DevZeroLink, false}),
                         [](const testing::TestParamInfo<PictureCase> &testCase) {
                             return std::string(testCase.param.name);
                         });

} // namespace
