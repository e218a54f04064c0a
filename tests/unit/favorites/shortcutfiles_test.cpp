// Shortcut file names made safe, free names instead of replacements, the
// file written, and the desktop trash in the test's own data folder.

#include "common/favorites/internetshortcut.h"
#include "common/favorites/trash.h"
#include "tests/support/testdirs.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(InternetShortcut, SafeNamesStayInTheirFolder)
{
    const struct
    {
        QString name;
        QString safe;
    } cases[] = {
        {QStringLiteral("Debian"), QStringLiteral("Debian")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral(".._.._etc_passwd")},
        {QStringLiteral(".."), QStringLiteral("_")},
        {QStringLiteral("."), QStringLiteral("_")},
        {QStringLiteral("   "), QStringLiteral("_")},
        {QStringLiteral("tab\there\nnew"), QStringLiteral("tab_here_new")},
        {QString(300, QLatin1Char('x')), QString(200, QLatin1Char('x'))},
        {QStringLiteral("中文 ☃"), QStringLiteral("中文 ☃")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InternetShortcut::safeFileName(c.name), c.safe) << c.name.toStdString();
}

TEST(InternetShortcut, WritesNewFilesOnlyAndReadsThemBack)
{
    TestDirs dirs;
    const QString folder = dirs.root();
    const QString first = InternetShortcut::freePath(folder, QStringLiteral("Qt"));
    EXPECT_EQ(first, folder + QStringLiteral("/Qt.url"));
    ASSERT_TRUE(InternetShortcut::writeNew(first, QStringLiteral("https://www.qt.io/")));
    QFile written(first);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "[InternetShortcut]\r\nURL=https://www.qt.io/\r\n");
    EXPECT_EQ(InternetShortcut::url(first), QStringLiteral("https://www.qt.io/"));

    EXPECT_FALSE(InternetShortcut::writeNew(first, QStringLiteral("https://other/")));
    EXPECT_EQ(InternetShortcut::url(first), QStringLiteral("https://www.qt.io/"));
    EXPECT_EQ(InternetShortcut::freePath(folder, QStringLiteral("Qt")),
              folder + QStringLiteral("/Qt (2).url"));
}

TEST(Trash, MovesIntoTheHomeTrashWithItsRecord)
{
    TestDirs dirs;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (dirs.root() + QStringLiteral("/data")).toUtf8());
    const QString folder = dirs.root() + QStringLiteral("/Fav/Sub folder");
    dirs.writeFile(QStringLiteral("Fav/Sub folder/a.url"), "x");
    dirs.writeFile(QStringLiteral("Other/Sub folder"), "same name, another place");

    ASSERT_TRUE(Trash::moveToTrash(folder));
    ASSERT_TRUE(Trash::moveToTrash(dirs.root() + QStringLiteral("/Other/Sub folder")));
    EXPECT_FALSE(QFile::exists(folder));
    const QString trash = dirs.root() + QStringLiteral("/data/Trash");
    EXPECT_TRUE(QFile::exists(trash + QStringLiteral("/files/Sub folder/a.url")));
    EXPECT_TRUE(QFile::exists(trash + QStringLiteral("/files/Sub folder.2")));
    QFile info(trash + QStringLiteral("/info/Sub folder.trashinfo"));
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QByteArray record = info.readAll();
    EXPECT_TRUE(record.startsWith("[Trash Info]\nPath=")) << record.toStdString();
    EXPECT_TRUE(record.contains(QUrl::toPercentEncoding(folder, "/"))) << record.toStdString();
    EXPECT_TRUE(record.contains("\nDeletionDate="));

    EXPECT_FALSE(Trash::moveToTrash(QString()));
    EXPECT_FALSE(Trash::moveToTrash(dirs.root() + QStringLiteral("/missing")));
    qputenv("XDG_DATA_HOME", oldData);
}

} // namespace
