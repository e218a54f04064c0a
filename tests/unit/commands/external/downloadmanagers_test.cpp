// The download hand-off: only archive and program addresses, only to the
// chosen manager, and only when that manager exists and takes the address.

#include "brivane/commands/external/downloadmanagers.h"
#include "tests/support/casename.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Stands in for a manager's automation object.
class RecordingManager : public QObject
{
    Q_OBJECT
public:
    // Keeps a reference to the test's log, so the log must outlive the manager.
    explicit RecordingManager(QString name, QStringList &log) : m_name(std::move(name)), m_log(log)
    {}
    // As a Q_INVOKABLE method, AddUrl can be reached through the meta-object system. The log entry
    // is the proof that a hand-off got here.
    Q_INVOKABLE void AddUrl(const QString &address, const QString &comment, const QString &referrer)
    {
        // Each call logs one line of the form "name address|comment|referrer", and the table rows
        // compare against exactly this text.
        m_log << m_name + QLatin1Char(' ') + address + QLatin1Char('|') + comment +
                     QLatin1Char('|') + referrer;
    }

private:
    QString m_name;
    QStringList &m_log;
};

// An object without AddUrl: the call fails.
class MuteManager : public QObject
{
    Q_OBJECT
};

// One hand-off scenario. The name becomes the test's name through CaseName, choice is the number
// passed to TryHandOffDownload, and an empty log means no manager was called.
struct HandOffCase
{
    std::string name;
    const char *address;
    int choice;
    const char *installed; // "F" FlashGet, "N" NetAnts, "m" a NetAnts without AddUrl
    bool handedOff;
    const char *log; // what the managers got
};

class HandOffTable : public ::testing::TestWithParam<HandOffCase>
{
};

TEST_P(HandOffTable, HandsOffOnlyWhatTheChosenManagerTakes)
{
    const HandOffCase &c = GetParam();
    const QString installed = QString::fromLatin1(c.installed);
    QStringList log;
    DownloadManagers managers;
    // The factory returns an object only for a class whose letter appears in `installed`. A null
    // result stands for a manager that is not installed, and "m" yields an object with no AddUrl.
    managers.create([&](const QString &className) -> std::unique_ptr<QObject> {
        if (className == DownloadManagers::kFlashGetClass && installed.contains(QLatin1Char('F')))
            return std::make_unique<RecordingManager>(QStringLiteral("F"), log);
        if (className == DownloadManagers::kNetAntsClass && installed.contains(QLatin1Char('N')))
            return std::make_unique<RecordingManager>(QStringLiteral("N"), log);
        if (className == DownloadManagers::kNetAntsClass && installed.contains(QLatin1Char('m')))
            return std::make_unique<MuteManager>();
        return nullptr;
    });
    EXPECT_EQ(managers.TryHandOffDownload(QString::fromLatin1(c.address), c.choice), c.handedOff);
    EXPECT_EQ(log.join(QLatin1Char('\n')).toStdString(), c.log);
}

// The rows show that the extension test ignores case (".Zip", ".EXE") and that the extension must
// end the address, since a query after it stops the hand-off. Only choices 2 and 3 hand off, each
// only to its own manager, and a manager lacking AddUrl counts as a failure.
INSTANTIATE_TEST_SUITE_P(
    Rule, HandOffTable,
    ::testing::Values(
        HandOffCase{"ArchiveToFlashGet", "http://h/a.Zip", 2, "FN", true,
                    "F http://h/a.Zip|Form Brivane|http://www.zendralsoft.com/brivane/"},
        HandOffCase{"ProgramToNetAnts", "http://h/setup.EXE", 3, "FN", true,
                    "N http://h/setup.EXE|Form Brivane|http://www.zendralsoft.com/brivane/"},
        HandOffCase{"QueryAfterTheArchive", "http://h/a.zip?x=1", 2, "FN", false, ""},
        HandOffCase{"NotAnArchive", "http://h/page.html", 2, "FN", false, ""},
        HandOffCase{"ViewDownloads", "http://h/a.zip", 1, "FN", false, ""},
        HandOffCase{"UnknownChoice", "http://h/a.zip", 7, "FN", false, ""},
        HandOffCase{"ChosenManagerMissing", "http://h/a.zip", 2, "N", false, ""},
        HandOffCase{"NoManagerInstalled", "http://h/a.zip", 3, "", false, ""},
        HandOffCase{"ManagerRefusesTheCall", "http://h/a.zip", 3, "m", false, ""}),
    CaseName{});

// available reports only whether the factory produced an object for that class. ViewDownloads has
// no class, so it is never available.
TEST(DownloadManagers, AvailableOnlyWhereTheClassCouldBeCreated)
{
    DownloadManagers managers;
    managers.create([](const QString &className) -> std::unique_ptr<QObject> {
        return className == DownloadManagers::kNetAntsClass ? std::make_unique<QObject>() : nullptr;
    });
    EXPECT_FALSE(managers.available(DownloadManagers::FlashGet));
    EXPECT_TRUE(managers.available(DownloadManagers::NetAnts));
    EXPECT_FALSE(managers.available(DownloadManagers::ViewDownloads));
    // Calling create again with an empty factory replaces the earlier objects, so the NetAnts
    // object made above no longer counts.
    managers.create({});
    EXPECT_FALSE(managers.available(DownloadManagers::NetAnts));
}

} // namespace

#include "downloadmanagers_test.moc"
