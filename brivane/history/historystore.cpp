#include "brivane/history/historystore.h"

#include "common/privatefiles/privatefiles.h"
#include "platform/damageddatabase.h"
#include "platform/sqlitefilelocks.h"

#include <QFile>

#include <sqlite3.h>

#include <memory>

namespace {

struct Finalize
{
    // Lets Statement finalize its statement on every return path.
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

Statement prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *raw = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        return Statement();
    return Statement(raw);
}

void bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is freed when the function
    // returns.
    sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                      SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt *statement, int column)
{
    // The byte count is taken after the text, so it measures the UTF-8 form just read.
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// The first text after every text that begins with `prefix`.
QString pastPrefix(const QString &prefix)
{
    const char32_t last = 0x10FFFF;
    // U+10FFFF is the highest code point. For the key "exa", every text that begins with "exa",
    // such as "example.com", lies between the key and this one.
    return prefix + QString::fromUcs4(&last, 1);
}

// Up to this many matches are sorted; more are found by walking the rank order.
constexpr int kSortedMatches = 500;

} // namespace

HistoryStore::HistoryStore(const QString &file)
{
    int code = open(file);
    // Closes before moving the file aside, so the damaged file is not held open while it is moved.
    // If it cannot be moved, the code stays a damage code and the store ends closed.
    if (DamagedDatabase::isDamage(code)) {
        DamagedDatabase damaged(file);
        close();
        if (damaged.moveAside()) {
            m_rescuedFileName = damaged.keptAs();
            code = open(file);
        }
    }
    // SQLite may set a connection handle even when opening fails, so any failure ends with close
    // and isOpen false.
    if (code != SQLITE_OK)
        close();
}

HistoryStore::~HistoryStore()
{
    close();
}

int HistoryStore::open(const QString &file)
{
    SqliteFileLocks::install();
    // The pages visited are the user's own; SQLite gives its write log and
    // index the history file's mode.
    PrivateFiles::makeFile(file);
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        PrivateFiles::tighten(file + QLatin1String(suffix));
    // NOMUTEX: each connection is used by one thread only.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int code = sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db, flags, nullptr);
    if (code != SQLITE_OK)
        return code;
    // Waits up to two seconds for the other connection's lock instead of failing at once with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 2000);
    // A file that is no database, or whose schema is damaged, fails here.
    for (const char *sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
          "CREATE TABLE IF NOT EXISTS visits (url TEXT PRIMARY KEY, key TEXT NOT NULL, "
          "title TEXT NOT NULL, last INTEGER NOT NULL, count INTEGER NOT NULL)",
          "CREATE INDEX IF NOT EXISTS visits_key ON visits(key)",
          "CREATE INDEX IF NOT EXISTS visits_last ON visits(last)",
          "CREATE INDEX IF NOT EXISTS visits_rank ON visits(count DESC, last DESC)"}) {
        code = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK)
            break;
    }
    return code;
}

void HistoryStore::close()
{
    // sqlite3_close does nothing on a null handle, so close can run twice, as it does in the
    // constructor.
    sqlite3_close(m_db);
    m_db = nullptr;
}

bool HistoryStore::exec(const char *sql) const
{
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString HistoryStore::matchKey(const QString &url)
{
    QString key = url.toLower();
    const qsizetype scheme = key.indexOf(QStringLiteral("://"));
    if (scheme >= 0)
        key.remove(0, scheme + 3);
    if (key.startsWith(QStringLiteral("www.")))
        key.remove(0, 4);
    return key;
}

void HistoryStore::addVisits(const QList<HistoryVisit> &visits)
{
    // Merges with the stored row: the counts add up, the later time is kept, and an empty title
    // keeps the old one.
    Statement upsert = prepare(
        m_db, "INSERT INTO visits (url, key, title, last, count) VALUES (?1, ?2, ?3, ?4, ?5) "
              "ON CONFLICT(url) DO UPDATE SET count = count + excluded.count, "
              "last = max(last, excluded.last), "
              "title = CASE excluded.title WHEN '' THEN title ELSE excluded.title END");
    // BEGIN IMMEDIATE takes the write lock before the first insert, so one batch is one write
    // transaction.
    if (!upsert || !exec("BEGIN IMMEDIATE"))
        return;
    for (const HistoryVisit &visit : visits) {
        bindText(upsert.get(), 1, visit.url);
        bindText(upsert.get(), 2, matchKey(visit.url));
        bindText(upsert.get(), 3, visit.title);
        sqlite3_bind_int64(upsert.get(), 4, visit.lastVisit.toMSecsSinceEpoch());
        sqlite3_bind_int(upsert.get(), 5, visit.count);
        sqlite3_step(upsert.get());
        // Reset lets the one prepared statement take the next visit's values.
        sqlite3_reset(upsert.get());
    }
    exec("COMMIT");
}

void HistoryStore::clear()
{
    exec("DELETE FROM visits");
}

QList<HistoryVisit> HistoryStore::recent(int limit) const
{
    QList<HistoryVisit> visits;
    Statement query =
        prepare(m_db, "SELECT url, title, last, count FROM visits ORDER BY last DESC LIMIT ?1");
    if (!query)
        return visits;
    sqlite3_bind_int(query.get(), 1, limit);
    while (sqlite3_step(query.get()) == SQLITE_ROW)
        visits.append({columnText(query.get(), 0), columnText(query.get(), 1),
                       QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(query.get(), 2)),
                       sqlite3_column_int(query.get(), 3)});
    return visits;
}

QStringList HistoryStore::matching(const QString &typed, int limit) const
{
    QStringList urls;
    if (typed.isEmpty())
        return urls;
    // Few matches: take them by the address index and sort them. Many (a
    // short prefix): walk the pages in rank order until enough match, which
    // ends early because matches are everywhere.
    const QString key = matchKey(typed);
    const QString past = pastPrefix(key);
    // The inner LIMIT stops the count at kSortedMatches, so the probe never walks more than 500
    // index entries.
    Statement probe = prepare(m_db, "SELECT count(*) FROM (SELECT 1 FROM visits "
                                    "WHERE key >= ?1 AND key < ?2 LIMIT ?3)");
    if (!probe)
        return urls;
    bindText(probe.get(), 1, key);
    bindText(probe.get(), 2, past);
    sqlite3_bind_int(probe.get(), 3, kSortedMatches);
    // With 12 matches, many is false and the key index gives the 12 rows to sort. With 500 or
    // more, the rank index is walked in result order and stops at limit.
    const bool many = sqlite3_step(probe.get()) == SQLITE_ROW &&
                      sqlite3_column_int(probe.get(), 0) >= kSortedMatches;
    Statement query = prepare(
        m_db, many ? "SELECT url FROM visits INDEXED BY visits_rank WHERE key >= ?1 AND key < ?2 "
                     "ORDER BY count DESC, last DESC LIMIT ?3"
                   : "SELECT url FROM visits INDEXED BY visits_key WHERE key >= ?1 AND key < ?2 "
                     "ORDER BY count DESC, last DESC LIMIT ?3");
    if (!query)
        return urls;
    bindText(query.get(), 1, key);
    bindText(query.get(), 2, past);
    sqlite3_bind_int(query.get(), 3, limit);
    while (sqlite3_step(query.get()) == SQLITE_ROW)
        urls.append(columnText(query.get(), 0));
    return urls;
}
