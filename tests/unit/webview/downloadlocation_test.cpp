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

TEST_F(DownloadLocationTest, APagesTitleIsItsFileNameWithItsSlashesKept)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Report", "Report.html"}, {"TCP/IP Guide", "TCP_IP Guide.html"},
        {"a\\b", "a_b.html"},      {"  many   spaces ", "many spaces.html"},
        {"", "page.html"},         {"   ", "page.html"},
        {"..", "...html"},
    };
    for (const auto &[title, name] : cases)
        EXPECT_EQ(DownloadLocation::pageFileName(QString::fromUtf8(title), QStringLiteral(".html")),
                  QString::fromUtf8(name))
            << title;
}

// A name must show as the characters it is made of, and fit the file system.
TEST_F(DownloadLocationTest, SuggestedNamesLoseControlAndDirectionCharactersAndFitTheLimit)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // 4 bytes of UTF-8
    const struct
    {
        const char *name;
        QString suggested;
        QString safe;
    } cases[] = {
        {"RightToLeftOverride", QString::fromUtf8("evil\u202Etxt.exe"), "evil_txt.exe"},
        {"OtherOverridesAndIsolates",
         QString::fromUtf8("\u202Aa\u202Bb\u202Cc\u202Dd\u2066e\u2067f\u2068g\u2069.pdf"),
         "_a_b_c_d_e_f_g_.pdf"},
        {"DirectionMarks", QString::fromUtf8("\u200Ea\u200Fb\u061Cc.txt"), "_a_b_c.txt"},
        {"LineBreaksAndTab", QStringLiteral("a\nb\rc\td.txt"), "a_b_c_d.txt"},
        {"Nul", QStringLiteral("a") + QChar(0) + QStringLiteral("b.exe"), "a_b.exe"},
        {"C1Control", QStringLiteral("a") + QChar(0x85) + QStringLiteral("b.txt"), "a_b.txt"},
        {"OtherScriptsStay", QString::fromUtf8("r\u00E9sum\u00E9 \u62A5\u544A \u05D0.txt"),
         QString::fromUtf8("r\u00E9sum\u00E9 \u62A5\u544A \u05D0.txt")},
        {"LongNameKeepsItsExtension", QString(300, QLatin1Char('a')) + QStringLiteral(".txt"),
         QString(240, QLatin1Char('a')) + QStringLiteral(".txt")},
        {"CutNeverSplitsACharacter", QString(200, QChar(0xE9)) + QStringLiteral(".pdf"),
         QString(120, QChar(0xE9)) + QStringLiteral(".pdf")},
        {"CutNeverSplitsASurrogatePair", emoji.repeated(100) + QStringLiteral(".txt"),
         emoji.repeated(60) + QStringLiteral(".txt")},
        {"OverlongExtensionIsCutAsPartOfTheName",
         QStringLiteral("a.") + QString(300, QLatin1Char('x')),
         QStringLiteral("a.") + QString(242, QLatin1Char('x'))},
    };
    for (const auto &c : cases) {
        const QString safe = DownloadLocation::safeFileName(c.suggested);
        EXPECT_EQ(safe, c.safe) << c.name;
        EXPECT_LE(safe.toUtf8().size(), DownloadLocation::kNameMaxBytes) << c.name;
    }
}

TEST_F(DownloadLocationTest, ANumberedFreeNameStaysWithinTheLimit)
{
    ASSERT_TRUE(dir.isValid());
    const QString longest = QString(240, QLatin1Char('a')) + QStringLiteral(".txt");
    touch(longest);
    EXPECT_EQ(DownloadLocation::freePath(dir.path(), longest),
              dir.filePath(QString(236, QLatin1Char('a')) + QStringLiteral(" (1).txt")));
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
