// One running instance per settings store: the lock holds wherever the store
// lives (a folder that cannot be written or made, a linked spelling of the
// same path), stores stay independent, and the lock has a private place even
// when the runtime folder named by the environment cannot be used.

#include "platform/instancelock.h"
#include "platform/runtimepaths.h"
#include "tests/support/testdirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <ostream>

namespace {

struct StoreCase
{
    const char *name;
    // Makes the store's place below the test folder; gives the store path as
    // the first start names it and as the second start names it.
    std::function<std::pair<QString, QString>(const TestDirs &)> place;
};

void PrintTo(const StoreCase &c, std::ostream *os)
{
    *os << c.name;
}

class InstanceLockTest : public ::testing::TestWithParam<StoreCase>
{
protected:
    TestDirs dirs;
};

TEST_P(InstanceLockTest, SecondStartOnTheSameStoreFindsTheFirst)
{
    const auto [first, second] = GetParam().place(dirs);
    {
        InstanceLock running(first);
        ASSERT_TRUE(running.tryLock());
        InstanceLock again(second);
        EXPECT_FALSE(again.tryLock());
        EXPECT_FALSE(again.isLocked());

        InstanceLock other(dirs.root() + QStringLiteral("/other/settings.sqlite"));
        EXPECT_TRUE(other.tryLock()) << "another store is another instance";
    }
    InstanceLock afterwards(second);
    EXPECT_TRUE(afterwards.tryLock()) << "the lock ends with its holder";
}

INSTANTIATE_TEST_SUITE_P(
    Places, InstanceLockTest,
    ::testing::Values(
        StoreCase{"PlainFolder",
                  [](const TestDirs &d) {
                      return std::pair{d.store(), d.store()};
                  }},
        // A regular file where the store's folder should be: nothing can be
        // made there, not even as root.
        StoreCase{"FolderThatCannotBeMade",
                  [](const TestDirs &d) {
                      const QString blocker = d.writeFile(QStringLiteral("blocker"), "a file");
                      const QString store = blocker + QStringLiteral("/config/settings.sqlite");
                      return std::pair{store, store};
                  }},
        // A folder in place of the lock file that used to sit beside the store.
        StoreCase{"LockFileBesideStoreCannotBeOpened",
                  [](const TestDirs &d) {
                      QDir().mkpath(d.store() + QStringLiteral(".lock"));
                      return std::pair{d.store(), d.store()};
                  }},
        StoreCase{
            "LinkedSpelling",
            [](const TestDirs &d) {
                const QString link = d.root() + QStringLiteral("/linked");
                QFile::link(QFileInfo(d.store()).absolutePath(), link);
                return std::pair{d.store(), link + QStringLiteral("/../config/./settings.sqlite")};
            }}),
    [](const ::testing::TestParamInfo<StoreCase> &param) { return std::string(param.param.name); });

class RuntimeFolderTest : public ::testing::Test
{
protected:
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_oldRuntime); }

    TestDirs dirs;

private:
    QByteArray m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
};

TEST_F(RuntimeFolderTest, UnusableRuntimeFolderFallsBackToAPrivateFolder)
{
    const QString blocker = dirs.writeFile(QStringLiteral("blocker"), "a file");
    for (const QByteArray &runtime :
         {(blocker + QStringLiteral("/run")).toLocal8Bit(), QByteArray()}) {
        qputenv("XDG_RUNTIME_DIR", runtime);
        const QString folder = RuntimePaths::runtimeFolder();
        EXPECT_EQ(folder, QStringLiteral("/tmp/brivane-%1").arg(::geteuid()));
        struct stat info
        {
        };
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u);

        InstanceLock running(dirs.store());
        ASSERT_TRUE(running.tryLock());
        EXPECT_TRUE(running.lockFile().startsWith(folder + QLatin1Char('/')));
        EXPECT_FALSE(InstanceLock(dirs.store()).tryLock());
    }
}

TEST_F(RuntimeFolderTest, LockFilesLiveInTheRuntimeFolder)
{
    const QString runtime = dirs.root() + QStringLiteral("/run");
    QDir().mkpath(runtime);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    EXPECT_EQ(RuntimePaths::runtimeFolder(), runtime + QStringLiteral("/brivane"));
    InstanceLock running(dirs.store());
    ASSERT_TRUE(running.tryLock());
    EXPECT_EQ(QFileInfo(running.lockFile()).absolutePath(), runtime + QStringLiteral("/brivane"));
    EXPECT_FALSE(QFileInfo::exists(dirs.store() + QStringLiteral(".lock")));
}

} // namespace
