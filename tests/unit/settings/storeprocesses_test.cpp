// The store shared between processes: each process sees the other's writes
// at its next read, values are read whole while another process writes, and
// a writer killed mid-stream leaves a sound store holding whole values only.
// Code elsewhere in the process that opens and closes the store's files (a
// file dialog looking into its folder) costs the store nothing.

#include "brivane/history/historystore.h"
#include "brivane/settings/handover.h"
#include "tests/unit/settings/regtoolrun.h"
#include "tests/unit/settings/storefixture.h"
#include "tests/unit/settings/writerrecord.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

namespace {

const QString R = kSettingsRoot;

TEST_F(StoreFixture, AnotherProcessSeesEveryWriteAtItsNextRead)
{
    store.CreateKey(R);
    for (int round = 0; round < 3; ++round) {
        const QString ours = QStringLiteral("from the test %1").arg(round);
        store.WriteText(R, QStringLiteral("NewUrl"), ours);
        const RegToolResult read =
            runRegTool({QStringLiteral("get"), R, QStringLiteral("newurl")}, dirs.store());
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        EXPECT_EQ(read.out, ours + QLatin1Char('\n'));

        const QString theirs = QStringLiteral("from the tool %1").arg(round);
        EXPECT_EQ(runRegTool({QStringLiteral("set"), R, QStringLiteral("NEWURL"),
                              QStringLiteral("--text"), theirs},
                             dirs.store())
                      .exitCode,
                  0);
        // The same open store, no reopening: the read goes to the file.
        EXPECT_EQ(store.ReadText(R, QStringLiteral("NewUrl")), theirs);
    }
    runRegTool({QStringLiteral("mkkey"), R + QStringLiteral("\\FromTool")}, dirs.store());
    EXPECT_EQ(store.SubkeyAt(R, 0), QStringLiteral("FromTool"));

    store.DeleteValue(R, QStringLiteral("NewUrl"));
    EXPECT_EQ(
        runRegTool({QStringLiteral("get"), R, QStringLiteral("NewUrl")}, dirs.store()).exitCode, 1);
}

// What a file dialog does to guess the types of the files in a folder: open
// each one and close it again.
void peekIntoEveryFileOf(const QString &folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo &file : files) {
        const int fd = ::open(QFile::encodeName(file.filePath()).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0) << file.filePath().toStdString();
        ::close(fd);
    }
}

// The files this process keeps open although they were deleted.
QStringList deletedFilesHeldOpen()
{
    QStringList deleted;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : descriptors.entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(descriptors.filePath(fd));
        if (target.endsWith(QStringLiteral(" (deleted)")))
            deleted << target;
    }
    return deleted;
}

TEST(StoreFilesPeekedAt, AnotherProcessWritingThenTakesNothingAwayFromTheRunningProgram)
{
    TestDirs dirs;
    const QString folder = QFileInfo(dirs.store()).absolutePath();
    // The running program: its store, and its history beside it.
    StoreBackend backend(dirs.store(), StoreBackend::Options::forWindow());
    SettingsStore store(backend, {});
    store.CreateKey(R);
    store.WriteNumber(R, QStringLiteral("Offline"), 1);
    HistoryStore history(folder + QStringLiteral("/history.sqlite"));
    history.addVisits({HistoryVisit{QStringLiteral("http://visited.test/"),
                                    QStringLiteral("Visited"), QDateTime::currentDateTime()}});
    ASSERT_EQ(history.recent(1).size(), 1);
    ASSERT_TRUE(QFileInfo::exists(dirs.store() + QStringLiteral("-wal")));
    ASSERT_TRUE(QFileInfo::exists(dirs.store() + QStringLiteral("-shm")));

    peekIntoEveryFileOf(folder);

    // A second start hands its address over, and ends.
    const RegToolResult handed =
        runRegTool({QStringLiteral("set"), R, QStringLiteral("NewUrl"), QStringLiteral("--text"),
                    QStringLiteral("http://handed.test/")},
                   dirs.store());
    ASSERT_EQ(handed.exitCode, 0) << handed.err.toStdString();

    EXPECT_EQ(deletedFilesHeldOpen(), QStringList());
    for (const char *suffix : {"", "-wal", "-shm"})
        EXPECT_TRUE(QFileInfo::exists(dirs.store() + QLatin1String(suffix))) << suffix;
    EXPECT_EQ(HandOver(store).take(), QStringLiteral("http://handed.test/"));

    // What the running program writes afterwards reaches other processes,
    // and so does every later hand-over.
    store.WriteNumber(R, QStringLiteral("Offline"), 0);
    store.WriteText(R, QStringLiteral("Later"), QStringLiteral("after the peek"));
    EXPECT_FALSE(backend.hasPendingWrites());
    for (const auto &[name, value] :
         {std::pair{"Offline", "0\n"}, std::pair{"Later", "after the peek\n"},
          std::pair{"NewUrl", "\n"}}) {
        const RegToolResult read =
            runRegTool({QStringLiteral("get"), R, QString::fromLatin1(name)}, dirs.store());
        EXPECT_EQ(read.exitCode, 0) << name << ": " << read.err.toStdString();
        EXPECT_EQ(read.out, QString::fromLatin1(value)) << name;
    }
    peekIntoEveryFileOf(folder);
    ASSERT_EQ(runRegTool({QStringLiteral("set"), R, QStringLiteral("NewUrl"),
                          QStringLiteral("--text"), QStringLiteral("http://second.test/")},
                         dirs.store())
                  .exitCode,
              0);
    EXPECT_EQ(HandOver(store).take(), QStringLiteral("http://second.test/"));
    EXPECT_EQ(deletedFilesHeldOpen(), QStringList());
}

class KilledWriterTest : public StoreFixture
{
protected:
    void TearDown() override
    {
        if (writer.state() != QProcess::NotRunning) {
            writer.kill();
            writer.waitForFinished();
        }
    }

    // Reads the writer's reports; the number of its last committed write.
    int lastReportedWrite()
    {
        while (writer.canReadLine()) {
            bool ok = false;
            const int n = writer.readLine().trimmed().toInt(&ok);
            if (ok)
                m_lastWrite = n;
        }
        return m_lastWrite;
    }

    QProcess writer;

private:
    int m_lastWrite = -1;
};

TEST_F(KilledWriterTest, LeavesASoundStoreWithWholeValuesAndEveryCommittedWrite)
{
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QStringLiteral(STORE_WRITER_PATH), {dirs.store()});
    ASSERT_TRUE(writer.waitForStarted());

    // Three rounds over every name, so values are being overwritten when the
    // writer dies. Meanwhile this process reads along: always whole records.
    int wholeReads = 0;
    QElapsedTimer clock;
    clock.start();
    while (lastReportedWrite() < 3 * kWriterSlots && clock.elapsed() < 90000) {
        writer.waitForReadyRead(100);
        ASSERT_EQ(writer.state(), QProcess::Running);
        const QString name = QStringLiteral("v%1").arg(wholeReads % kWriterSlots);
        const QString read = store.ReadBytes(kWriterKey, name);
        if (read == kFailureMarker)
            continue;
        const QByteArray record = read.toLatin1();
        EXPECT_EQ(record, writerRecord(name, writerGeneration(name, record)));
        ++wholeReads;
    }
    ASSERT_GE(lastReportedWrite(), 3 * kWriterSlots) << "the writer was too slow";
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished());
    const int committed = lastReportedWrite();
    EXPECT_GT(wholeReads, 0);

    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dirs.store()).constData(), &db), SQLITE_OK);
    sqlite3_stmt *check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);

    StoreBackend reopened(dirs.store());
    EXPECT_TRUE(reopened.rescuedFileName().isEmpty());
    const StoreBackend::KeyPath key = SettingsStore::SplitKeyPath(kWriterKey).path;
    int values = 0;
    for (; const auto value = reopened.valueAt(key, values); ++values) {
        const int generation = writerGeneration(value->name, value->value.data);
        EXPECT_EQ(value->value.data, writerRecord(value->name, generation)) << values;
    }
    EXPECT_EQ(values, kWriterSlots);

    // Every write reported before the kill is in the store.
    for (int i = committed - kWriterSlots + 1; i <= committed; ++i) {
        const QString name = QStringLiteral("v%1").arg(i % kWriterSlots);
        const auto value = reopened.readValue(key, name);
        ASSERT_TRUE(value.has_value()) << name.toStdString();
        EXPECT_GE(writerGeneration(name, value->data), i / kWriterSlots) << name.toStdString();
    }
}

} // namespace
