// What the store does with its file: a missing folder is created; a damaged or
// foreign file is kept aside and a fresh store started; a path that cannot be
// opened leaves the store unavailable without touching anything; damage met
// in the middle of a run fails single calls and nothing else.

#include "tests/unit/settings/storefixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <sqlite3.h>

#include <functional>
#include <ostream>

namespace {

const QString R = kSettingsRoot;

QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray randomBytes(qsizetype size)
{
    QRandomGenerator generator(20010101);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// A closed store holding `count` bytes values of `size` bytes under R.
void writeSampleStore(const QString &fileName, int count, int size)
{
    StoreBackend backend(fileName);
    SettingsStore store(backend, {});
    store.CreateKey(R);
    for (int i = 0; i < count; ++i)
        store.WriteBytes(R, QStringLiteral("v%1").arg(i), QString(size, QChar(u'0' + i % 10)));
}

// Overwrites the file from `offset` to its end in place (same file, same inode).
void overwriteFrom(const QString &fileName, qint64 offset)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    ASSERT_GT(size, offset);
    file.seek(offset);
    file.write(QByteArray(size - offset, '\xff'));
}

struct DamageCase
{
    const char *name;
    // Puts a damaged file at the path.
    std::function<void(const QString &fileName)> make;
};

// Names the case in test listings (instead of a dump of its bytes).
void PrintTo(const DamageCase &c, std::ostream *os)
{
    *os << c.name;
}

const DamageCase kDamaged[] = {
    {"RandomBytes", [](const QString &f) { writeFile(f, randomBytes(64 * 1024)); }},
    {"PlainText", [](const QString &f) { writeFile(f, "HKEY_LOCAL_MACHINE\\Software\n"); }},
    {"ForeignDatabase",
     [](const QString &f) {
         sqlite3 *db = nullptr;
         sqlite3_open(QFile::encodeName(f).constData(), &db);
         sqlite3_exec(db, "CREATE TABLE bookmarks(url TEXT); INSERT INTO bookmarks VALUES('a')",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
    {"StorePageOverwritten",
     [](const QString &f) {
         writeSampleStore(f, 40, 200);
         QFile file(f);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         file.seek(2 * 4096);
         file.write(QByteArray(4096, '\xff'));
     }},
};

class DamagedStoreFileTest : public ::testing::TestWithParam<DamageCase>
{
protected:
    TestDirs dirs;
};

TEST_P(DamagedStoreFileTest, IsKeptAsideAndAFreshStoreStarts)
{
    GetParam().make(dirs.store());
    const QByteArray damaged = contentOf(dirs.store());
    ASSERT_FALSE(damaged.isEmpty());

    {
        StoreBackend backend(dirs.store());
        ASSERT_TRUE(backend.isAvailable());
        const QRegularExpression rescueName(QRegularExpression::escape(dirs.store()) +
                                            QStringLiteral("\\.damaged-\\d{8}-\\d{6}(-\\d+)?"));
        EXPECT_TRUE(rescueName.match(backend.rescuedFileName()).hasMatch())
            << backend.rescuedFileName().toStdString();
        EXPECT_EQ(contentOf(backend.rescuedFileName()), damaged);

        SettingsStore store(backend, {});
        store.CreateKey(R);
        store.WriteText(R, QStringLiteral("Home"), QStringLiteral("fresh"));
        EXPECT_EQ(store.ReadText(R, QStringLiteral("Home")), QStringLiteral("fresh"));
    }
    // The fresh store is a sound store from now on.
    StoreBackend reopened(dirs.store());
    SettingsStore store(reopened, {});
    EXPECT_TRUE(reopened.rescuedFileName().isEmpty());
    EXPECT_EQ(store.ReadText(R, QStringLiteral("Home")), QStringLiteral("fresh"));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreFileTest, ::testing::ValuesIn(kDamaged),
                         [](const ::testing::TestParamInfo<DamageCase> &param) {
                             return std::string(param.param.name);
                         });

class StoreFileTest : public ::testing::Test
{
protected:
    QStringList rescuedFiles() const
    {
        return QDir(QFileInfo(dirs.store()).absolutePath())
            .entryList({QStringLiteral("*.damaged-*")}, QDir::Files);
    }

    TestDirs dirs;
};

TEST_F(StoreFileTest, EarlierRescuedFilesAreNeverOverwritten)
{
    // Rescue files for this second and the next few already exist.
    QStringList earlier;
    const QDateTime now = QDateTime::currentDateTime();
    for (int s = 0; s < 4; ++s) {
        const QString name = dirs.store() + QStringLiteral(".damaged-") +
                             now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        writeFile(name, "earlier " + QByteArray::number(s));
        earlier << name;
    }
    writeFile(dirs.store(), randomBytes(8192));

    StoreBackend backend(dirs.store());
    EXPECT_TRUE(backend.isAvailable());
    EXPECT_FALSE(backend.rescuedFileName().isEmpty());
    EXPECT_FALSE(earlier.contains(backend.rescuedFileName()));
    EXPECT_EQ(contentOf(backend.rescuedFileName()), randomBytes(8192));
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(contentOf(earlier.at(s)), "earlier " + QByteArray::number(s));
}

TEST_F(StoreFileTest, EmptyOrSoundFileIsUsedAsItIs)
{
    writeFile(dirs.store(), QByteArray());
    {
        StoreBackend backend(dirs.store());
        EXPECT_TRUE(backend.isAvailable());
        EXPECT_TRUE(backend.rescuedFileName().isEmpty());
    }
    writeSampleStore(dirs.store(), 3, 10);
    StoreBackend backend(dirs.store());
    SettingsStore store(backend, {});
    EXPECT_TRUE(backend.rescuedFileName().isEmpty());
    EXPECT_EQ(store.ReadBytes(R, QStringLiteral("v2")), QStringLiteral("2222222222"));
    EXPECT_TRUE(rescuedFiles().isEmpty());
}

TEST_F(StoreFileTest, MissingFoldersAreCreated)
{
    const QString fileName = dirs.root() + QStringLiteral("/a/b/c/settings.sqlite");
    StoreBackend backend(fileName);
    SettingsStore store(backend, {});
    store.CreateKey(R);
    store.WriteNumber(R, QStringLiteral("N"), 42);
    EXPECT_TRUE(store.ReadNumber(R, QStringLiteral("N")).is(42));
    EXPECT_TRUE(QFileInfo(fileName).isFile());
}

// Reads of an unavailable store fail, writes are passed over, nothing crashes.
void expectUnavailable(StoreBackend &backend)
{
    EXPECT_FALSE(backend.isAvailable());
    EXPECT_TRUE(backend.rescuedFileName().isEmpty());
    SettingsStore store(backend, {});
    store.CreateKey(R);
    store.WriteText(R, QStringLiteral("Home"), QStringLiteral("x"));
    store.WriteNumber(R, QStringLiteral("N"), 1);
    store.DeleteKey(R);
    EXPECT_EQ(store.ReadText(R, QStringLiteral("Home")), kFailureMarker);
    EXPECT_TRUE(store.ReadNumber(R, QStringLiteral("N")).failed());
    EXPECT_EQ(store.ReadBytes(R, QStringLiteral("Home")), kFailureMarker);
    EXPECT_EQ(store.SubkeyAt(QStringLiteral("HKEY_LOCAL_MACHINE"), 0), kFailureMarker);
    EXPECT_EQ(store.ValueNameAt(R, 0), kFailureMarker);
}

TEST_F(StoreFileTest, FolderInPlaceOfTheFileIsNotTouched)
{
    // Running as root, permissions cannot make a file unopenable; a folder can.
    QDir().mkpath(dirs.store());
    writeFile(dirs.store() + QStringLiteral("/keep.txt"), "kept");

    StoreBackend backend(dirs.store());
    expectUnavailable(backend);
    EXPECT_TRUE(QFileInfo(dirs.store()).isDir());
    EXPECT_EQ(QDir(dirs.store()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("keep.txt")});
    EXPECT_EQ(contentOf(dirs.store() + QStringLiteral("/keep.txt")), "kept");
    EXPECT_TRUE(rescuedFiles().isEmpty());
}

TEST_F(StoreFileTest, FolderThatCannotBeCreatedLeavesStoreUnavailable)
{
    const QString blocker = dirs.root() + QStringLiteral("/blocker");
    writeFile(blocker, "a file where a folder should be");

    StoreBackend backend(blocker + QStringLiteral("/sub/settings.sqlite"));
    expectUnavailable(backend);
    EXPECT_EQ(contentOf(blocker), "a file where a folder should be");
}

TEST_F(StoreFileTest, DamageDuringARunFailsSingleCalls)
{
    // More data than the connection's page cache holds, so reads go to the file.
    constexpr int kCount = 200;
    writeSampleStore(dirs.store(), kCount, 40 * 1024);
    StoreBackend backend(dirs.store());
    ASSERT_TRUE(backend.isAvailable());
    SettingsStore store(backend, {});

    overwriteFrom(dirs.store(), 4096);

    int failed = 0;
    for (int i = 0; i < kCount; ++i) {
        const QString value = store.ReadBytes(R, QStringLiteral("v%1").arg(i));
        if (value == kFailureMarker)
            ++failed;
        else
            EXPECT_EQ(value, QString(40 * 1024, QChar(u'0' + i % 10)));
    }
    EXPECT_GT(failed, 0);
    // Enumeration and writes on the damaged file give up quietly.
    valueNamesOf(store, R);
    subkeysOf(store, QStringLiteral("HKEY_LOCAL_MACHINE"));
    store.WriteText(R, QStringLiteral("After"), QStringLiteral("x"));
    store.CreateKey(R + QStringLiteral("\\After"));
    store.ReadText(R, QStringLiteral("After"));
    // Only opening a file moves it aside; a running program keeps its file.
    EXPECT_TRUE(rescuedFiles().isEmpty());
}

} // namespace
