#include "platform/webengine/downloadlocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

class DownloadLocationTest : public ::testing::Test
{
protected:
    void touch(const QString &name)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dir;
};

TEST_F(DownloadLocationTest, ProposesTheSuggestedNameInTheFolderChosenLast)
{
    DownloadLocation location(QStringLiteral("/home/user/Downloads"));
    EXPECT_EQ(location.proposedPath(QStringLiteral("report.txt")),
              QStringLiteral("/home/user/Downloads/report.txt"));

    location.remember(QStringLiteral("/data/saved/renamed.bin"));
    EXPECT_EQ(location.lastFolder(), QStringLiteral("/data/saved"));
    EXPECT_EQ(location.proposedPath(QStringLiteral("next.zip")),
              QStringLiteral("/data/saved/next.zip"));

    location.remember(QString()); // a cancelled dialog
    EXPECT_EQ(location.lastFolder(), QStringLiteral("/data/saved"));
}

TEST_F(DownloadLocationTest, SuggestedNamesAreMadeFitForSaving)
{
    const std::pair<const char *, const char *> cases[] = {
        {"report.txt", "report.txt"},
        {"../../etc/passwd", "passwd"},
        {"dir\\file.txt", "file.txt"},
        {"  spaced name.txt ", "spaced name.txt"},
        {"", "download"},
        {"..", "download"},
        {"folder/", "download"},
        {".hidden", ".hidden"},
    };
    for (const auto &[suggested, safe] : cases)
        EXPECT_EQ(DownloadLocation::safeFileName(QString::fromUtf8(suggested)),
                  QString::fromUtf8(safe))
            << suggested;
}

TEST_F(DownloadLocationTest, AFreePathNumbersNamesThatAreTaken)
{
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(DownloadLocation::freePath(dir.path(), QStringLiteral("report.txt")),
              dir.filePath(QStringLiteral("report.txt")));

    touch(QStringLiteral("report.txt"));
    touch(QStringLiteral("report (1).txt"));
    touch(QStringLiteral("README"));
    touch(QStringLiteral(".profile"));
    touch(QStringLiteral("archive.tar.gz"));
    EXPECT_EQ(DownloadLocation::freePath(dir.path(), QStringLiteral("report.txt")),
              dir.filePath(QStringLiteral("report (2).txt")));
    EXPECT_EQ(DownloadLocation::freePath(dir.path(), QStringLiteral("README")),
              dir.filePath(QStringLiteral("README (1)")));
    EXPECT_EQ(DownloadLocation::freePath(dir.path(), QStringLiteral(".profile")),
              dir.filePath(QStringLiteral(".profile (1)")));
    EXPECT_EQ(DownloadLocation::freePath(dir.path(), QStringLiteral("archive.tar.gz")),
              dir.filePath(QStringLiteral("archive.tar (1).gz")));
}

TEST_F(DownloadLocationTest, AFixedFolderTakesDownloadsOnlyWhileItsSourceGivesOne)
{
    ASSERT_TRUE(dir.isValid());
    DownloadLocation location(QStringLiteral("/home/user/Downloads"));
    EXPECT_EQ(location.fixedPath(QStringLiteral("a.txt")), std::nullopt) << "no source";

    QString setting;
    location.setFixedFolder([&setting] { return setting; });
    EXPECT_EQ(location.fixedPath(QStringLiteral("a.txt")), std::nullopt) << "an empty setting";

    setting = dir.path();
    touch(QStringLiteral("a.txt"));
    EXPECT_EQ(location.fixedPath(QStringLiteral("a.txt")),
              dir.filePath(QStringLiteral("a (1).txt")));
    EXPECT_EQ(location.fixedPath(QStringLiteral("../b.txt")),
              dir.filePath(QStringLiteral("b.txt")));
    EXPECT_EQ(location.lastFolder(), QStringLiteral("/home/user/Downloads"))
        << "the dialog's folder is not the fixed one";
}

} // namespace
