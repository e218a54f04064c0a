// Group files: the name rule, what a save writes byte for byte, where
// reading stops, and how the Groups menu names and finds its files.

#include "brivane/collections/groupfile.h"
#include "tests/support/testdirs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST(GroupFile, FileNameKeepsTo32Characters)
{
    const struct
    {
        QString name;
        QString fileName;
    } cases[] = {
        {QStringLiteral("News"), QStringLiteral("News.Nrp")},
        // 28 characters + ".Nrp" is exactly 32: kept as it is.
        {QString(28, QLatin1Char('a')), QString(28, QLatin1Char('a')) + QStringLiteral(".Nrp")},
        {QString(29, QLatin1Char('b')), QString(28, QLatin1Char('b')) + QStringLiteral(".nrp")},
        {QStringLiteral("abcdefghijklmnopqrstuvwxyz0123"),
         QStringLiteral("abcdefghijklmnopqrstuvwxyz01.nrp")},
        // A slash would put the file in another folder.
        {QStringLiteral("../up/and/away"), QStringLiteral(".._up_and_away.Nrp")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GroupFile::fileNameFor(c.name), c.fileName) << c.name.toStdString();
}

TEST(GroupFile, SaveWritesHeaderAndNumberedEntriesWithCrLf)
{
    TestDirs dirs;
    const QString path = dirs.root() + QStringLiteral("/g.Nrp");
    ASSERT_TRUE(GroupFile::save(path, {QStringLiteral("http://a/"), QStringLiteral("http://b/"),
                                       QStringLiteral("http://c/?x=1")}));
    EXPECT_EQ(contentOf(path), "[URL]\r\nU0=http://a/\r\nU1=http://b/\r\nU2=http://c/?x=1\r\n");
    EXPECT_EQ(GroupFile::entries(path).size(), 3);

    ASSERT_TRUE(GroupFile::save(path, {}));
    EXPECT_EQ(contentOf(path), "[URL]\r\nU0=\r\n");
    EXPECT_TRUE(GroupFile::entries(path).isEmpty());

    // A line break in an entry would become a key of its own.
    ASSERT_TRUE(GroupFile::save(path, {QStringLiteral("http://a/\r\nU1=http://evil/")}));
    EXPECT_EQ(GroupFile::entries(path), QStringList{QStringLiteral("http://a/U1=http://evil/")});
}

TEST(GroupFile, ReadingStopsAtTheFirstEmptyEntry)
{
    TestDirs dirs;
    const QString path =
        dirs.writeFile(QStringLiteral("g.Nrp"),
                       "[URL]\r\nU0=http://a/\r\nU1=http://b/\r\nU2=\r\nU3=http://d/\r\n");
    EXPECT_EQ(GroupFile::entries(path),
              (QStringList{QStringLiteral("http://a/"), QStringLiteral("http://b/")}));
    EXPECT_TRUE(GroupFile::entries(dirs.root() + QStringLiteral("/missing.Nrp")).isEmpty());
    // Bare LF line ends, as an editor on this system writes them.
    const QString lf =
        dirs.writeFile(QStringLiteral("lf.Nrp"), "[URL]\nU0=http://a/\nU1=http://b/\n");
    EXPECT_EQ(GroupFile::entries(lf),
              (QStringList{QStringLiteral("http://a/"), QStringLiteral("http://b/")}));
    const QString broken = dirs.writeFile(QStringLiteral("broken.Nrp"), "\xff\xfe[URL\r\nU0");
    EXPECT_TRUE(GroupFile::entries(broken).isEmpty());
}

TEST(GroupFile, MenuListsEveryFileAndFindsGroupsByCaption)
{
    TestDirs dirs;
    const QString folder = dirs.root() + QStringLiteral("/Grp");
    dirs.writeFile(QStringLiteral("Grp/News.Nrp"), "[URL]\r\nU0=http://news/\r\n");
    dirs.writeFile(QStringLiteral("Grp/Long.nrp"), "[URL]\r\nU0=http://long/\r\n");
    dirs.writeFile(QStringLiteral("Grp/notes.txt"), "[URL]\r\nU0=http://notes/\r\n");
    dirs.writeFile(QStringLiteral("Grp/.Nrp"), "[URL]\r\nU0=\r\n");
    QDir().mkpath(folder + QStringLiteral("/sub.Nrp"));

    QStringList captions;
    for (const QString &name : GroupFile::listFiles(folder))
        captions << GroupFile::menuCaption(name);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Long"), QStringLiteral("News"),
                                     QStringLiteral("notes")}));
    EXPECT_EQ(GroupFile::entries(GroupFile::pathForCaption(folder, QStringLiteral("News"))),
              QStringList{QStringLiteral("http://news/")});
    EXPECT_EQ(GroupFile::entries(GroupFile::pathForCaption(folder, QStringLiteral("Long"))),
              QStringList{QStringLiteral("http://long/")});
    // The stray text file is listed, but "notes" names no group file.
    EXPECT_TRUE(
        GroupFile::entries(GroupFile::pathForCaption(folder, QStringLiteral("notes"))).isEmpty());
    EXPECT_TRUE(GroupFile::listFiles(dirs.root() + QStringLiteral("/none")).isEmpty());
}

} // namespace
