#include "brivane/collections/groupfile.h"
#include "common/ini/iniedit.h"
#include "common/wholefile/wholefile.h"
#include "tests/support/testdirs.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A group file whose one entry any reader that gets at the bytes finds.
const QByteArray kGroup = "[URL]\r\nU0=http://a.example/\r\n";

// What stands at the path a reader is given.
enum class Kind { Regular, AtLimit, Oversize, Fifo, DevZeroLink, Directory, Missing };

struct KindCase
{
    const char *name;
    Kind kind;
    bool readable;
};

// Makes the path a `kind`; oversized files still begin with a readable group.
QString make(const TestDirs &dirs, Kind kind)
{
    const QString path = dirs.root() + QStringLiteral("/special.nrp");
    const QByteArray path8 = QFile::encodeName(path);
    switch (kind) {
    case Kind::Regular:
        return dirs.writeFile(QStringLiteral("special.nrp"), kGroup);
    case Kind::AtLimit:
    case Kind::Oversize: {
        const qint64 size = WholeFile::kMaxBytes + (kind == Kind::Oversize ? 1 : 0);
        QByteArray content = kGroup;
        content.append(QByteArray(size - content.size(), ';'));
        return dirs.writeFile(QStringLiteral("special.nrp"), content);
    }
    case Kind::Fifo:
        EXPECT_EQ(::mkfifo(path8.constData(), 0600), 0);
        return path;
    case Kind::DevZeroLink:
        EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        return path;
    case Kind::Directory:
        EXPECT_EQ(::mkdir(path8.constData(), 0700), 0);
        return path;
    case Kind::Missing:
        return path;
    }
    return path;
}

class SpecialFiles : public testing::TestWithParam<KindCase>
{
};

// A FIFO must not block (no writer ever comes), /dev/zero must not fill
// memory: each is refused like a missing file, by the reader and by the INI
// and group-file readers above it.
TEST_P(SpecialFiles, OnlyRegularFilesUpToTheLimitAreRead)
{
    const KindCase &c = GetParam();
    TestDirs dirs;
    const QString path = make(dirs, c.kind);

    const std::optional<QByteArray> bytes = WholeFile::read(path);
    ASSERT_EQ(bytes.has_value(), c.readable);
    if (c.readable) {
        EXPECT_TRUE(bytes->startsWith(kGroup));
    }

    const std::optional<QString> value = IniReadValue(path, "URL", "U0");
    EXPECT_EQ(value.has_value(), c.readable);
    if (c.readable) {
        EXPECT_EQ(*value, "http://a.example/");
    }

    EXPECT_EQ(GroupFile::entries(path),
              c.readable ? QStringList{"http://a.example/"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFiles,
                         testing::Values(KindCase{"Regular", Kind::Regular, true},
                                         KindCase{"AtLimit", Kind::AtLimit, true},
                                         KindCase{"Oversize", Kind::Oversize, false},
                                         KindCase{"Fifo", Kind::Fifo, false},
                                         KindCase{"DevZeroLink", Kind::DevZeroLink, false},
                                         KindCase{"Directory", Kind::Directory, false},
                                         KindCase{"Missing", Kind::Missing, false}),
                         [](const testing::TestParamInfo<KindCase> &testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(WholeFile, LinkToARegularFileIsFollowed)
{
    TestDirs dirs;
    const QString target = dirs.writeFile(QStringLiteral("target.nrp"), kGroup);
    const QString link = dirs.root() + QStringLiteral("/link.nrp");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_EQ(WholeFile::read(link), kGroup);
}

} // namespace
