// The program's own files are for its user alone: the settings store and its
// write log, the history and its folder's page, the application settings are
// made 0600 and their folders 0700 whatever the umask, and those an earlier
// start left readable to others are tightened when the program meets them.

#include "brivane/history/historykeeper.h"
#include "brivane/settings/settingsstore.h"
#include "common/appsettings/appsettings.h"
#include "common/privatefiles/privatefiles.h"
#include "platform/storebackend.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdirs.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString kRoot = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane");

// The permission bits of a file or folder, or -1 when it is missing.
int modeOf(const QString &path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 07777);
}

class PrivateFilesTest : public ::testing::Test
{
protected:
    void SetUp() override { m_oldMask = ::umask(022); }
    void TearDown() override { ::umask(m_oldMask); }

    // Runs what makes or meets the files: the store with a write, the
    // history with a visit and its page, an application's settings.
    void useEverything()
    {
        {
            StoreBackend backend(storeFile);
            SettingsStore store(backend, {});
            store.CreateKey(kRoot);
            store.WriteText(kRoot, QStringLiteral("Home0"), QStringLiteral("about:blank"));
            AppSettings settings(folder);
            settings.SaveAppSetting(QStringLiteral("Tavlo"), QStringLiteral("Main"),
                                    QStringLiteral("Width"), QStringLiteral("200"));
            EXPECT_EQ(settings.GetAppSetting(QStringLiteral("Tavlo"), QStringLiteral("Main"),
                                             QStringLiteral("Width")),
                      QStringLiteral("200"));
            HistoryKeeper history(folder + QStringLiteral("/history.sqlite"), historyFolder);
            QEventLoop loop;
            QObject::connect(&history, &HistoryKeeper::indexWritten, &loop, &QEventLoop::quit);
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            history.recordVisit(QStringLiteral("http://visited.test/"), QStringLiteral("Visited"));
            history.flush();
            loop.exec();
            // Everything checked while the stores are open: their write logs too.
            checkModes();
        }
    }

    void checkModes()
    {
        const struct
        {
            QString path;
            int mode;
        } expected[] = {
            {folder, 0700},
            {storeFile, 0600},
            {storeFile + QStringLiteral("-wal"), 0600},
            {storeFile + QStringLiteral("-shm"), 0600},
            {folder + QStringLiteral("/Tavlo.ini"), 0600},
            {folder + QStringLiteral("/history.sqlite"), 0600},
            {folder + QStringLiteral("/history.sqlite-wal"), 0600},
            {folder + QStringLiteral("/history.sqlite-shm"), 0600},
            {historyFolder, 0700},
            {historyFolder + QStringLiteral("/index.html"), 0600},
        };
        for (const auto &[path, mode] : expected)
            EXPECT_EQ(modeOf(path), mode) << path.toStdString();
    }

    TestDirs dirs;
    // Folders that do not exist yet: the program makes them.
    const QString folder = dirs.root() + QStringLiteral("/data/brivane");
    const QString storeFile = folder + QStringLiteral("/settings.sqlite");
    const QString historyFolder = folder + QStringLiteral("/History");

private:
    mode_t m_oldMask = 0;
};

TEST_F(PrivateFilesTest, FilesAndFoldersAreMadeForTheUserAlone)
{
    useEverything();
}

TEST_F(PrivateFilesTest, LooserModesLeftByAnEarlierStartAreTightened)
{
    useEverything();
    for (const QString &path : QDir(folder).entryList(QDir::Files))
        ::chmod(QFile::encodeName(folder + QLatin1Char('/') + path).constData(), 0644);
    ::chmod(QFile::encodeName(historyFolder + QStringLiteral("/index.html")).constData(), 0644);
    ::chmod(QFile::encodeName(historyFolder).constData(), 0755);
    ASSERT_EQ(modeOf(storeFile), 0644);
    useEverything();
}

TEST(PrivateFiles, NeitherLinksNorFoldersAlreadyThereAreChanged)
{
    TestDirs dirs;
    const QString target = dirs.writeFile(QStringLiteral("shared.txt"), "for everyone");
    ::chmod(QFile::encodeName(target).constData(), 0644);
    const QString link = dirs.root() + QStringLiteral("/link.txt");
    ASSERT_TRUE(QFile::link(target, link));
    PrivateFiles::tighten(link);
    PrivateFiles::makeFile(link);
    EXPECT_EQ(modeOf(target), 0644);

    // A folder the user named (a store put in the home folder) keeps its mode.
    ::chmod(QFile::encodeName(dirs.home()).constData(), 0755);
    EXPECT_TRUE(PrivateFiles::makeFolder(dirs.home()));
    EXPECT_EQ(modeOf(dirs.home()), 0755);
}

} // namespace
