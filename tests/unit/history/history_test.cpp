// The history store, its index page and the keeper that writes both off the
// user-interface thread.

#include "brivane/history/historyindexpage.h"
#include "brivane/history/historykeeper.h"
#include "brivane/history/historystore.h"
#include "tests/support/qtprinters.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A fixed "now" keeps period headings and visit times independent of the clock.
const QDateTime kNow(QDate(2026, 12, 13), QTime(15, 0));

// Places a visit minutesAgo minutes before kNow: 10 gives kNow minus 600 seconds. The title is
// read as UTF-8, the URL as Latin-1.
HistoryVisit visit(const char *url, const char *title, qint64 minutesAgo, int count = 1)
{
    return {QString::fromLatin1(url), QString::fromUtf8(title), kNow.addSecs(-60 * minutesAgo),
            count};
}

TEST(HistoryStore, VisitsAreCountedTitledAndMatchedMostVisitedFirst)
{
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
    ASSERT_TRUE(store.isOpen());
    store.addVisits({visit("http://www.example.com/a", "A", 30),
                     visit("https://example.org/", "Org", 20),
                     visit("http://www.example.com/a", "", 10),
                     visit("http://exam.net/", "Exam", 5), visit("http://other.com/", "", 1)});
    store.addVisits({visit("https://example.org/", "Org 2", 2)});

    const QList<HistoryVisit> recent = store.recent(10);
    ASSERT_EQ(recent.size(), 4);
    EXPECT_EQ(recent[0].url, QStringLiteral("http://other.com/"));
    EXPECT_EQ(recent[1].title, QStringLiteral("Org 2")) << "a later title replaces it";
    EXPECT_EQ(recent[1].count, 2);
    EXPECT_EQ(recent[3].title, QStringLiteral("A")) << "an empty title does not";
    EXPECT_EQ(recent[3].count, 2);
    EXPECT_EQ(recent[3].lastVisit, kNow.addSecs(-600));

    const struct
    {
        const char *typed;
        QStringList found;
    } cases[] = {
        // Two visits each: the more recent first; then the single visit.
        {"exa", {"https://example.org/", "http://www.example.com/a", "http://exam.net/"}},
        {"http://www.EXAMPLE.", {"https://example.org/", "http://www.example.com/a"}},
        {"example.com/a", {"http://www.example.com/a"}},
        {"xample", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(store.matching(QString::fromLatin1(c.typed), 10), c.found) << c.typed;
    EXPECT_EQ(store.matching(QStringLiteral("exa"), 1).size(), 1);

    store.clear();
    EXPECT_TRUE(store.recent(10).isEmpty());
}

// Damage a history file can come with: what is made of a sound file's bytes.
struct Damage
{
    const char *name;
    QByteArray (*damage)(QByteArray sound);
};

// NotADatabase replaces the file with 8192 bytes of repeated text (16 times 512). DamagedSchema
// keeps the file but sets 12 bytes from offset 100 to 0xff.
const Damage kDamages[] = {
    {"NotADatabase", [](QByteArray) { return QByteArray("no history here ").repeated(512); }},
    // The schema's page header overwritten: the file opens, its tables do not.
    {"DamagedSchema",
     [](QByteArray sound) { return sound.replace(100, 12, QByteArray(12, '\xff')); }},
};

// Names the case in test listings.
void PrintTo(const Damage &c, std::ostream *os)
{
    *os << c.name;
}

class DamagedHistory : public ::testing::TestWithParam<Damage>
{
};

// The inner scope closes the sound store before its bytes are read and rewritten damaged. Opening
// the damaged file sets it aside, bytes unchanged, under a name beginning ".damaged-", and starts
// a fresh file. Reopening that fresh file finds nothing to rescue.
TEST_P(DamagedHistory, IsKeptAsideAndAFreshOneStarts)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    {
        HistoryStore sound(file);
        sound.addVisits({visit("http://a.com/", "A", 5)});
    }
    QFile bytes(file);
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    const QByteArray damaged = GetParam().damage(bytes.readAll());
    bytes.close();
    ASSERT_TRUE(bytes.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bytes.write(damaged);
    bytes.close();

    HistoryStore store(file);
    ASSERT_TRUE(store.isOpen());
    const QString kept = store.rescuedFileName();
    EXPECT_TRUE(kept.startsWith(file + QStringLiteral(".damaged-"))) << kept.toStdString();
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), damaged);

    store.addVisits({visit("http://b.com/", "B", 1)});
    EXPECT_EQ(store.recent(10).size(), 1);
    HistoryStore again(file);
    EXPECT_TRUE(again.rescuedFileName().isEmpty());
    EXPECT_EQ(again.matching(QStringLiteral("b.com"), 10),
              QStringList{QStringLiteral("http://b.com/")});
}

// Uses each case's name as its test name.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedHistory, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage> &param) {
                             return std::string(param.param.name);
                         });

// Visits 10, 30 and 60 minutes old fall under Today, one day under Yesterday, three days under
// Last Week and thirty under Older. Sites follow their newest visit, entries run newest first, and
// a site can reappear in a later period. Titles are HTML-escaped, and an empty title shows the
// URL.
TEST(HistoryIndexPage, PeriodsThenSitesNewestFirstEveryEntryALink)
{
    const QString page = HistoryIndexPage::build(
        {visit("http://a.com/1", "One", 60), visit("http://b.com/", "", 30),
         visit("http://a.com/2", "Two <b>", 10), visit("http://a.com/old", "Old", 60 * 24 * 30),
         visit("http://c.com/", "Yesterday's", 60 * 24),
         visit("http://d.com/", "Week", 60 * 24 * 3)},
        kNow);
    // Only the structure: headings, sites and entries in order.
    QStringList outline;
    for (const QString &line : page.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("<h2>")) || line.startsWith(QStringLiteral("<h3>")) ||
            line.startsWith(QStringLiteral("<li>")))
            outline.append(line);
    EXPECT_EQ(outline, (QStringList{
                           "<h2>Today</h2>",
                           "<h3>a.com</h3>",
                           "<li><a href=\"http://a.com/2\">Two &lt;b&gt;</a></li>",
                           "<li><a href=\"http://a.com/1\">One</a></li>",
                           "<h3>b.com</h3>",
                           "<li><a href=\"http://b.com/\">http://b.com/</a></li>",
                           "<h2>Yesterday</h2>",
                           "<h3>c.com</h3>",
                           "<li><a href=\"http://c.com/\">Yesterday\'s</a></li>",
                           "<h2>Last Week</h2>",
                           "<h3>d.com</h3>",
                           "<li><a href=\"http://d.com/\">Week</a></li>",
                           "<h2>Older</h2>",
                           "<h3>a.com</h3>",
                           "<li><a href=\"http://a.com/old\">Old</a></li>",
                       }));
}

// Only the http visit is stored: about:blank and javascript: are not. The loop is connected to
// indexWritten before flush so the signal cannot be missed, and a five-second timer ends a wait
// that gets no signal. After clear the loop runs again until indexWritten or the timeout.
TEST(HistoryKeeper, VisitsReachTheStoreAndTheIndexPageOffThisThread)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    const QString folder = dir.filePath(QStringLiteral("History"));
    HistoryKeeper keeper(file, folder);
    keeper.recordVisit(QStringLiteral("http://kept.example/"), QStringLiteral("Kept"));
    keeper.recordVisit(QStringLiteral("about:blank"), QString());
    keeper.recordVisit(QStringLiteral("javascript:alert(1)"), QString());

    QEventLoop loop;
    QObject::connect(&keeper, &HistoryKeeper::indexWritten, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    keeper.flush();
    loop.exec();

    QFile index(folder + QStringLiteral("/index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_TRUE(index.readAll().contains("<a href=\"http://kept.example/\">Kept</a>"));
    EXPECT_EQ(HistoryStore(file).recent(10).size(), 1);

    keeper.clear();
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(HistoryStore(file).recent(10).isEmpty());
}

} // namespace
