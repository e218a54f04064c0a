// Shortcut file names made safe, free names instead of replacements, the
// file written, and the desktop trash in the test's own data folder.

#include "common/favorites/internetshortcut.h"
#include "common/favorites/trash.h"
#include "tests/support/testdirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// The table pairs each raw title with the exact name safeFileName must return, and the loop checks
// two rules for every case: the result fits kMaxFileNameBytes of UTF-8 and never starts with a
// dot. Slashes, tabs and newlines become underscores, names made only of dots or blanks become one
// underscore, and leading blanks are dropped before the guard goes on.
TEST(InternetShortcut, SafeNamesStayInTheirFolder)
{
    const struct
    {
        QString name;
        QString safe;
    } cases[] = {
        {QStringLiteral("Debian"), QStringLiteral("Debian")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("\u200B.._.._etc_passwd")},
        {QStringLiteral(".."), QStringLiteral("_")},
        {QStringLiteral("."), QStringLiteral("_")},
        {QStringLiteral("   "), QStringLiteral("_")},
        {QStringLiteral("tab\there\nnew"), QStringLiteral("tab_here_new")},
        {QStringLiteral("中文 ☃"), QStringLiteral("中文 ☃")},
        // A leading dot would hide the file: an invisible guard goes first,
        // and a name that starts with the guard already gets a second one.
        {QStringLiteral(".NET"), QStringLiteral("\u200B.NET")},
        {QStringLiteral("  .NET Blog"), QStringLiteral("\u200B.NET Blog")},
        {QStringLiteral("\u200Bzero"), QStringLiteral("\u200B\u200Bzero")},
        {QStringLiteral("a.b."), QStringLiteral("a.b.")},
        // Cut to 255 bytes of UTF-8 on a character boundary, not to 200 characters.
        {QString(300, QLatin1Char('x')), QString(255, QLatin1Char('x'))},
        {QString(200, QChar(0x4E2D)), QString(85, QChar(0x4E2D))},
        {QStringLiteral("🚀").repeated(100), QStringLiteral("🚀").repeated(63)},
        {QStringLiteral("e\u0301").repeated(100), QStringLiteral("e\u0301").repeated(85)},
    };
    // Byte counts for the length cases: each 0x4E2D character takes three bytes (see the 360-byte
    // note below), so 85 fill 255. Each rocket takes four, so 63 make 252 and a 64th would reach
    // 256. Each e plus U+0301 pair takes three, so 85 pairs fill 255.
    for (const auto &c : cases) {
        const QString safe = InternetShortcut::safeFileName(c.name);
        EXPECT_EQ(safe, c.safe) << c.name.toStdString();
        EXPECT_LE(safe.toUtf8().size(), InternetShortcut::kMaxFileNameBytes);
        EXPECT_FALSE(safe.startsWith(QLatin1Char('.'))) << c.name.toStdString();
    }
    // shownName removes one leading guard only, so a doubled guard comes back as the single one
    // the title began with, and an unguarded name is returned unchanged.
    EXPECT_EQ(InternetShortcut::shownName(QStringLiteral("\u200B.NET")), QStringLiteral(".NET"));
    EXPECT_EQ(InternetShortcut::shownName(QStringLiteral("\u200B\u200Bzero")),
              QStringLiteral("\u200Bzero"));
    EXPECT_EQ(InternetShortcut::shownName(QStringLiteral("plain")), QStringLiteral("plain"));
}

// freePath leaves room for the number and the extension, so a 360-byte title is cut until even "
// (3).url" fits the limit. Each writeNew creates the file that the next freePath must step past,
// giving ".url", then " (2).url", then " (3).url".
TEST(InternetShortcut, FreeNamesFitTheFileSystemWithNumberAndExtension)
{
    TestDirs dirs;
    const QString folder = dirs.root();
    const QString longName(120, QChar(0x4E2D)); // 360 bytes
    for (int i = 0; i < 3; ++i) {
        const QString path = InternetShortcut::freePath(folder, longName);
        // Drops the folder and its slash, leaving only the file name whose bytes are measured.
        const QString fileName = path.mid(folder.size() + 1);
        EXPECT_LE(fileName.toUtf8().size(), InternetShortcut::kMaxFileNameBytes) << i;
        EXPECT_TRUE(fileName.endsWith(i == 0 ? QStringLiteral(".url")
                                             : QStringLiteral(" (%1).url").arg(i + 1)));
        ASSERT_TRUE(InternetShortcut::writeNew(path, QStringLiteral("https://long/"))) << i;
    }
}

// writeNew only creates: a second write to an existing path fails and leaves the first URL in
// place, while freePath moves on to the numbered name.
TEST(InternetShortcut, WritesNewFilesOnlyAndReadsThemBack)
{
    TestDirs dirs;
    const QString folder = dirs.root();
    const QString first = InternetShortcut::freePath(folder, QStringLiteral("Qt"));
    EXPECT_EQ(first, folder + QStringLiteral("/Qt.url"));
    ASSERT_TRUE(InternetShortcut::writeNew(first, QStringLiteral("https://www.qt.io/")));
    QFile written(first);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // An [InternetShortcut] section and a URL line, each line ended by CR LF.
    EXPECT_EQ(written.readAll(), "[InternetShortcut]\r\nURL=https://www.qt.io/\r\n");
    EXPECT_EQ(InternetShortcut::url(first), QStringLiteral("https://www.qt.io/"));

    EXPECT_FALSE(InternetShortcut::writeNew(first, QStringLiteral("https://other/")));
    EXPECT_EQ(InternetShortcut::url(first), QStringLiteral("https://www.qt.io/"));
    EXPECT_EQ(InternetShortcut::freePath(folder, QStringLiteral("Qt")),
              folder + QStringLiteral("/Qt (2).url"));
}

// XDG_DATA_HOME is pointed into the test folder, so the home trash is root/data/Trash, and it is
// restored at the end. Of two items both named "Sub folder", the first keeps its name and the
// second lands as "Sub folder.2". The first's record holds its original path percent-encoded with
// slashes kept.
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

    // An empty path and a path that does not exist are both refused.
    EXPECT_FALSE(Trash::moveToTrash(QString()));
    EXPECT_FALSE(Trash::moveToTrash(dirs.root() + QStringLiteral("/missing")));
    qputenv("XDG_DATA_HOME", oldData);
}

// A folder on another file system than the trash cannot be renamed into
// it: it is copied there, links as links, and then removed.
TEST(Trash, MovesAFolderFromAnotherFileSystemByCopying)
{
    // The test skips when the folder cannot be made under /dev/shm, when either stat fails, or
    // when both paths share an st_dev, since a plain rename would then be tested instead of the
    // copy.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/brivane-trash-XXXXXX"));
    TestDirs dirs;
    struct stat here
    {
    }, there{};
    if (!elsewhere.isValid() || ::stat(QFile::encodeName(dirs.root()).constData(), &here) != 0 ||
        ::stat(QFile::encodeName(elsewhere.path()).constData(), &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (dirs.root() + QStringLiteral("/data")).toUtf8());
    const QString folder = elsewhere.path() + QStringLiteral("/Old favorites");
    QDir().mkpath(folder + QStringLiteral("/Inner"));
    QFile shortcut(folder + QStringLiteral("/Inner/a.url"));
    ASSERT_TRUE(shortcut.open(QIODevice::WriteOnly));
    shortcut.write("[InternetShortcut]\r\nURL=https://a/\r\n");
    shortcut.close();
    // The link is relative, so after the copy its target resolves inside the trashed folder, as
    // the check below expects.
    ASSERT_TRUE(QFile::link(QStringLiteral("Inner/a.url"), folder + QStringLiteral("/link.url")));

    EXPECT_TRUE(Trash::moveToTrash(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    const QString trashed = dirs.root() + QStringLiteral("/data/Trash/files/Old favorites");
    EXPECT_EQ(InternetShortcut::url(trashed + QStringLiteral("/Inner/a.url")),
              QStringLiteral("https://a/"));
    EXPECT_EQ(QFileInfo(trashed + QStringLiteral("/link.url")).symLinkTarget(),
              trashed + QStringLiteral("/Inner/a.url"));
    EXPECT_TRUE(
        QFile::exists(dirs.root() + QStringLiteral("/data/Trash/info/Old favorites.trashinfo")));
    qputenv("XDG_DATA_HOME", oldData);
}

// A name that fills a file name still fits the trash's info file beside it.
TEST(Trash, ALongNameFitsTheTrash)
{
    TestDirs dirs;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (dirs.root() + QStringLiteral("/data")).toUtf8());
    // 100 characters of three bytes make 300 bytes, cut to 85 characters, exactly 255. The trash
    // must still take the folder although its record's name adds ".trashinfo" to that.
    const QString name = InternetShortcut::safeFileName(QString(100, QChar(0x4E2D)));
    ASSERT_EQ(name.toUtf8().size(), 255);
    QDir().mkpath(dirs.root() + QLatin1Char('/') + name);
    EXPECT_TRUE(Trash::moveToTrash(dirs.root() + QLatin1Char('/') + name));
    EXPECT_FALSE(QFileInfo::exists(dirs.root() + QLatin1Char('/') + name));
    qputenv("XDG_DATA_HOME", oldData);
}

} // namespace
