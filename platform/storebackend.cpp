/*
 * Keeps the settings store in one SQLite file through a single connection. open() and
 * openConnection() check the file, give it private permissions, set up the schema and WAL, and
 * move a damaged or foreign file aside before trying once more. Every write runs through runWrite,
 * which wraps a callback in BEGIN IMMEDIATE and COMMIT, and apply turns one PendingWrites
 * operation into statements from kSql. With keepLockedWrites, operations that met another
 * process's lock wait in m_pending and are replayed in order before any newer write. Reads consult
 * m_pending first, so they see those kept values. Keys are found by the path text from pathText,
 * which writers and readers must compute the same way.
 */
#include "platform/storebackend.h"

#include "common/privatefiles/privatefiles.h"
#include "platform/damageddatabase.h"
#include "platform/sqlitefilelocks.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <utility>

namespace {

// Marks a database file as a Brivane store ("BRVS").
constexpr int kApplicationId = 0x42525653;

// Indexed by the Statement enum, so the entries must stay in that enum's order; the static_assert
// in statement() checks only their count. In every statement ?1 is a key's path text.
const char *const kSql[] = {
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SELECT id FROM store_key WHERE path = ?1",
    "INSERT INTO store_key(parent, name, path) VALUES(?1, ?2, ?3) ON CONFLICT(path) DO NOTHING",
    "SELECT v.type, v.data FROM store_value AS v JOIN store_key AS k ON v.key = k.id"
    " WHERE k.path = ?1 AND v.fold = ?2",
    // The WHERE of the SELECT keeps the upsert unambiguous; no key row, no insert.
    "INSERT INTO store_value(key, name, fold, type, data)"
    " SELECT id, ?2, ?3, ?4, ?5 FROM store_key WHERE path = ?1"
    " ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data",
    "DELETE FROM store_value WHERE fold = ?2 AND key = (SELECT id FROM store_key WHERE path = ?1)",
    "DELETE FROM store_value WHERE key IN"
    " (SELECT id FROM store_key WHERE path = ?1 OR (path >= ?2 AND path < ?3))",
    "DELETE FROM store_key WHERE path = ?1 OR (path >= ?2 AND path < ?3)",
    "SELECT name FROM store_key WHERE parent = (SELECT id FROM store_key WHERE path = ?1)"
    " ORDER BY id LIMIT 1 OFFSET ?2",
    "SELECT name, type, data FROM store_value"
    " WHERE key = (SELECT id FROM store_key WHERE path = ?1) ORDER BY id LIMIT 1 OFFSET ?2",
};

// Keys are found by their path: the root name as given, then each key name
// case-folded, joined by backslashes. A key's subtree is then one range of the
// path index: everything from "path\" up to (not including) "path]".
const char *const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS store_key(
  id INTEGER PRIMARY KEY,
  parent INTEGER,
  name TEXT NOT NULL,
  path TEXT NOT NULL UNIQUE
);
CREATE INDEX IF NOT EXISTS store_key_parent ON store_key(parent);
CREATE TABLE IF NOT EXISTS store_value(
  id INTEGER PRIMARY KEY,
  key INTEGER NOT NULL,
  name TEXT NOT NULL,
  fold TEXT NOT NULL,
  type INTEGER NOT NULL,
  data BLOB NOT NULL,
  UNIQUE(key, fold)
);
CREATE INDEX IF NOT EXISTS store_value_key ON store_value(key);
)sql";

// Full Unicode case folding ("Straße" and "STRASSE" are one name), which
// Qt's own folding does not do.
QString foldName(const QString &name)
{
    // For pure ASCII, lowercasing already equals full folding, and the ICU call is skipped.
    const bool ascii =
        std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return name.toLower();
    // A full folding grows a character into at most three.
    QString folded(name.size() * 3, Qt::Uninitialized);
    // The buffer is three times the UTF-16 length. For example, "ß" (one unit) folds to "ss" (two
    // units), and u_strFoldCase reports the real length.
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length =
        u_strFoldCase(reinterpret_cast<UChar *>(folded.data()), static_cast<int32_t>(folded.size()),
                      reinterpret_cast<const UChar *>(name.constData()),
                      static_cast<int32_t>(name.size()), U_FOLD_CASE_DEFAULT, &error);
    // On any ICU error this falls back to Qt's simpler folding. "Straße" and "STRASSE" would then
    // not fold alike.
    if (U_FAILURE(error))
        return name.toCaseFolded();
    // Drops the unused tail of the buffer.
    folded.resize(length);
    return folded;
}

// A backslash is the path separator. A name holding one could give two different keys the same
// path text, and an empty name would give "root\", the start of the root's subtree range.
bool isUsableName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('\\'));
}

// The indexed path of the key `depth` levels below the root (0: the root).
std::optional<QString> pathText(const StoreBackend::KeyPath &path, qsizetype depth)
{
    // The root name is used as given, not folded, so roots match exactly.
    if (!isUsableName(path.root))
        return std::nullopt;
    QString text = path.root;
    // depth must not exceed keys.size(). For example, root "R" with keys {"Software","Straße"}
    // gives "R\software\strasse" at depth 2 and "R\software" at depth 1.
    for (qsizetype i = 0; i < depth; ++i) {
        if (!isUsableName(path.keys.at(i)))
            return std::nullopt;
        text += QLatin1Char('\\') + foldName(path.keys.at(i));
    }
    return text;
}

std::optional<QString> pathText(const StoreBackend::KeyPath &path)
{
    return pathText(path, path.keys.size());
}

// Any code other than Text or Number reads back as Bytes, so an unknown type still returns its
// data.
StoreBackend::ValueType typeFromColumn(int type)
{
    switch (type) {
    case static_cast<int>(StoreBackend::ValueType::Text):
        return StoreBackend::ValueType::Text;
    case static_cast<int>(StoreBackend::ValueType::Number):
        return StoreBackend::ValueType::Number;
    default:
        return StoreBackend::ValueType::Bytes;
    }
}

// One use of a prepared statement. Resetting it when done ends its read
// transaction, so the next call sees what other processes wrote since.
class Query
{
public:
    // Query does not own the statement; it lives in m_statements until close(). With a null
    // statement (no connection, failed prepare) every bind does nothing and step() gives
    // SQLITE_MISUSE.
    explicit Query(sqlite3_stmt *statement) : m_statement(statement) {}
    ~Query()
    {
        if (m_statement)
            sqlite3_reset(m_statement);
    }
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    Query &bind(int index, const QString &text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed
        // when bind returns.
        const QByteArray utf8 = text.toUtf8();
        if (m_statement)
            sqlite3_bind_text(m_statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                              SQLITE_TRANSIENT);
        return *this;
    }
    Query &bind(int index, const QByteArray &bytes)
    {
        if (!m_statement)
            return *this;
        // Empty data is bound as a zero-length blob, not as NULL, which the NOT NULL data column
        // would reject.
        if (bytes.isEmpty())
            sqlite3_bind_zeroblob(m_statement, index, 0);
        else
            sqlite3_bind_blob(m_statement, index, bytes.constData(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT);
        return *this;
    }
    Query &bind(int index, std::int64_t number)
    {
        if (m_statement)
            sqlite3_bind_int64(m_statement, index, number);
        return *this;
    }
    // nullopt binds SQL NULL; this is the parent of a root key row.
    Query &bind(int index, std::optional<std::int64_t> number)
    {
        if (number)
            return bind(index, *number);
        if (m_statement)
            sqlite3_bind_null(m_statement, index);
        return *this;
    }

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return m_statement ? sqlite3_step(m_statement) : SQLITE_MISUSE; }
    // True only when the statement finished without giving a row, so it suits statements that
    // change rows, not SELECTs.
    bool run() { return step() == SQLITE_DONE; }

    // Column readers are valid only after step() returned SQLITE_ROW and until the next step or
    // reset, which is why each copies the value out at once.
    std::int64_t integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    QString text(int column) const
    {
        // sqlite3_column_bytes is called after sqlite3_column_text, so the count is of the UTF-8
        // form just produced.
        const auto *chars =
            reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return QString::fromUtf8(chars, sqlite3_column_bytes(m_statement, column));
    }
    QByteArray blob(int column) const
    {
        // An empty blob gives a null pointer with zero bytes, which becomes an empty QByteArray.
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
        return QByteArray(bytes, sqlite3_column_bytes(m_statement, column));
    }

private:
    sqlite3_stmt *m_statement;
};

bool isLock(int code)
{
    // Extended result codes keep the primary code in the low byte. For example,
    // SQLITE_BUSY_SNAPSHOT masks to SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

int milliseconds(std::chrono::milliseconds duration)
{
    return static_cast<int>(duration.count());
}

// Runs a statement that gives one text (a pragma); the code of the last step.
int singleText(sqlite3 *db, const char *sql, QString *result)
{
    // Both SQLITE_ROW and SQLITE_DONE become SQLITE_OK. result is set only when a row came back,
    // and finalizing a null statement after a failed prepare does nothing.
    sqlite3_stmt *raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(raw);
        if (code == SQLITE_ROW && result)
            *result =
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(raw, 0)));
        if (code == SQLITE_ROW || code == SQLITE_DONE)
            code = SQLITE_OK;
    }
    sqlite3_finalize(raw);
    return code;
}

} // namespace

// Waits only 100 ms for a lock and keeps a write that meets one, so the calling thread never
// stalls for the default five seconds.
StoreBackend::Options StoreBackend::Options::forWindow()
{
    Options options;
    options.lockWait = std::chrono::milliseconds(100);
    options.keepLockedWrites = true;
    return options;
}

StoreBackend::StoreBackend(QString fileName) : StoreBackend(std::move(fileName), Options{})
{}

StoreBackend::StoreBackend(QString fileName, Options options)
    : m_fileName(std::move(fileName)), m_options(options)
{
    // A failed open leaves m_db null rather than throwing; isAvailable() and isWaitingForLock()
    // report the state.
    open();
}

StoreBackend::~StoreBackend()
{
    // m_retryAt is cleared so the retry interval cannot hold back this last attempt. ensureOpen
    // may still open a store that was locked, and the wait is raised to closingWait. If the lock
    // still holds, flushPending gives up and the backend closes.
    if (!m_pending.isEmpty()) {
        m_retryAt = {};
        if (ensureOpen())
            sqlite3_busy_timeout(m_db, milliseconds(m_options.closingWait));
        flushPending();
    }
    close();
}

bool StoreBackend::isWritable() const
{
    return m_db && sqlite3_db_readonly(m_db, "main") == 0;
}

bool StoreBackend::ensureOpen()
{
    // Only a store whose open was put off by a lock is opened again. A missing file or a folder in
    // its place stays unavailable for good.
    if (m_db)
        return true;
    if (!m_openPutOff || Clock::now() < m_retryAt)
        return false;
    open();
    // Kept writes are done right after reopening, before the caller's own operation, so older
    // values never land after newer ones.
    if (m_db)
        flushPending();
    return m_db != nullptr;
}

void StoreBackend::noteLocked()
{
    m_retryAt = Clock::now() + m_options.retryInterval;
}

void StoreBackend::open()
{
    // Cleared first so that only a Locked result from this attempt sets it again.
    m_openPutOff = false;
    if (!m_options.createMissing && !QFileInfo::exists(m_fileName))
        return;
    if (!PrivateFiles::makeFolder(QFileInfo(m_fileName).absolutePath()))
        return;
    const QFileInfo info(m_fileName);
    // A folder (or anything else) in the file's place is never touched.
    if (info.exists() && !info.isFile())
        return;
    OpenResult result = openConnection();
    // The file is closed before it is renamed aside, and only one further open is tried. Setting
    // m_rescuedFileName makes that open create a fresh file even without createMissing.
    if (result == OpenResult::Damaged) {
        DamagedDatabase damaged(m_fileName);
        close();
        if (!damaged.moveAside())
            return;
        m_rescuedFileName = damaged.keptAs();
        result = openConnection();
    }
    // Any result other than Ready releases the connection and its statements, so m_db is non-null
    // only for a usable store.
    if (result != OpenResult::Ready)
        close();
    if (result == OpenResult::Locked) {
        m_openPutOff = true;
        noteLocked();
    }
}

StoreBackend::OpenResult StoreBackend::openConnection()
{
    // Closes any earlier connection so a retry never leaks one or its cached statements.
    close();
    SqliteFileLocks::install();
    // A damaged store that was moved aside is followed by a fresh one, as
    // every reader is told.
    const bool create = m_options.createMissing || !m_rescuedFileName.isEmpty();
    // NOMUTEX matches the one-thread rule. Without CREATE, a missing file makes sqlite3_open_v2
    // fail, giving Unavailable.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    // The settings are the user's own; SQLite gives the files it makes beside
    // the store (its write log and index) the store file's mode.
    if (create)
        PrivateFiles::makeFile(m_fileName);
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        PrivateFiles::tighten(m_fileName + QLatin1String(suffix));
    // sqlite3_open_v2 can hand back a handle even when it fails. The close() in open() releases
    // it, because the result is not Ready.
    if (sqlite3_open_v2(QFile::encodeName(m_fileName).constData(), &m_db, flags, nullptr) !=
        SQLITE_OK)
        return OpenResult::Unavailable;
    // Bounds the lock wait of every later statement on this connection, the quick check included.
    sqlite3_busy_timeout(m_db, milliseconds(m_options.lockWait));

    QString check;
    int code = singleText(m_db, "PRAGMA quick_check", &check);
    // Damage is tested before the lock codes. quick_check gives the single row "ok" when it finds
    // no problem; otherwise its first row describes one.
    if (DamagedDatabase::isDamage(code) || (code == SQLITE_OK && check != QLatin1String("ok")))
        return OpenResult::Damaged;
    if (isLock(code))
        return OpenResult::Locked;
    if (code != SQLITE_OK)
        return OpenResult::Unavailable;
    // Someone else's database is left exactly as it was found.
    const OpenResult schema = initialiseSchema();
    if (schema != OpenResult::Ready)
        return schema;
    // WAL: readers never block the writer and never see a half-written value;
    // with synchronous=NORMAL a commit is in the log before the call returns,
    // so it survives a killed process (only a power cut may lose the last ones).
    code = singleText(m_db, "PRAGMA journal_mode=WAL", nullptr);
    // synchronous is set only once the journal switch succeeded; the first failing code decides
    // the result.
    if (code == SQLITE_OK)
        code = singleText(m_db, "PRAGMA synchronous=NORMAL", nullptr);
    if (DamagedDatabase::isDamage(code))
        return OpenResult::Damaged;
    // A store in rollback-journal mode cannot change to WAL while another
    // process holds it.
    if (isLock(code))
        return OpenResult::Locked;
    return code == SQLITE_OK ? OpenResult::Ready : OpenResult::Unavailable;
}

StoreBackend::OpenResult StoreBackend::initialiseSchema()
{
    // If the application_id read fails, tables stays empty and reads as zero tables. That is
    // harmless only because the error code is returned and checked first.
    const auto inspect = [this](bool *ours, bool *empty) {
        QString id, tables;
        int code = singleText(m_db, "PRAGMA application_id", &id);
        if (code == SQLITE_OK)
            code = singleText(m_db, "SELECT count(*) FROM sqlite_schema", &tables);
        *ours = id.toInt() == kApplicationId;
        *empty = tables.toInt() == 0;
        return code;
    };
    bool ours = false, empty = false;
    int code = inspect(&ours, &empty);
    // Fast path for a store already marked as ours: no write lock is taken.
    if (code == SQLITE_OK && ours)
        return OpenResult::Ready;
    if (code == SQLITE_OK) {
        // Looked at again under the write lock: two processes may start a
        // fresh store at the same moment, and the two reads above may fall
        // on either side of the other's commit, which would make our own
        // new store look like someone else's.
        code = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (code == SQLITE_OK)
            code = inspect(&ours, &empty);
        // Only a file with no tables at all gets the schema and the id. A file with tables and a
        // different id falls through to Damaged below.
        if (code == SQLITE_OK && !ours && empty) {
            code = sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr);
            if (code == SQLITE_OK)
                code = sqlite3_exec(
                    m_db,
                    QByteArray("PRAGMA application_id=" + QByteArray::number(kApplicationId))
                        .constData(),
                    nullptr, nullptr, nullptr);
            ours = code == SQLITE_OK;
        }
        if (code == SQLITE_OK)
            code = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        // The transaction can still be open after a failed statement or a busy COMMIT.
        // sqlite3_get_autocommit is zero while it is, and only then is ROLLBACK sent.
        if (code != SQLITE_OK && !sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (code == SQLITE_OK && ours)
            return OpenResult::Ready;
    }
    // For example, a readable file holding one table and application_id 0 gets code OK with ours
    // false, so it is moved aside.
    if (DamagedDatabase::isDamage(code))
        return OpenResult::Damaged;
    if (isLock(code))
        return OpenResult::Locked;
    if (code != SQLITE_OK)
        return OpenResult::Unavailable;
    // A database, but someone else's: it is kept aside like a damaged store.
    return OpenResult::Damaged;
}

void StoreBackend::close()
{
    // Each cached statement is finalized before the connection closes. sqlite3_close_v2 on a null
    // handle does nothing, so close() is fine to call twice.
    for (sqlite3_stmt *&statement : m_statements) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

sqlite3_stmt *StoreBackend::statement(Statement which)
{
    static_assert(std::size(kSql) == StatementCount);
    if (!m_db)
        return nullptr;
    // Statements are prepared on first use and kept until close(). A failed prepare leaves the
    // slot null, and the next call tries again.
    sqlite3_stmt *&prepared = m_statements.at(which);
    if (!prepared && sqlite3_prepare_v3(m_db, kSql[which], -1, SQLITE_PREPARE_PERSISTENT, &prepared,
                                        nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        prepared = nullptr;
    }
    return prepared;
}

bool StoreBackend::execute(Statement which)
{
    return Query(statement(which)).run();
}

StoreBackend::Outcome StoreBackend::runWrite(const std::function<bool()> &work)
{
    // Locked when the open was put off by a lock; Refused when the store is unavailable for any
    // other reason.
    if (!ensureOpen())
        return m_openPutOff ? Outcome::Locked : Outcome::Refused;
    int code = Query(statement(Begin)).step();
    if (code == SQLITE_DONE) {
        // work returning false becomes SQLITE_ABORT, which is not a lock code, so a failed
        // operation is Refused, never kept.
        if (!work())
            code = SQLITE_ABORT;
        else if ((code = Query(statement(Commit)).step()) == SQLITE_DONE)
            return Outcome::Done;
    }
    // A failed work or COMMIT can leave the transaction open; it is rolled back before the result
    // is reported.
    if (!sqlite3_get_autocommit(m_db))
        execute(Rollback);
    if (!isLock(code))
        return Outcome::Refused;
    // Sets m_retryAt, so write() and flushPending leave the file alone for retryInterval.
    noteLocked();
    return Outcome::Locked;
}

bool StoreBackend::write(PendingWrites::Operation operation)
{
    // Without keepLockedWrites a write that meets the lock simply fails.
    if (!m_options.keepLockedWrites)
        return runWrite([&] { return apply(operation); }) == Outcome::Done;
    // Kept writes go first: a newer value must never be overwritten by an
    // older one done later.
    if (!m_pending.isEmpty() || Clock::now() < m_retryAt) {
        if (!m_pending.add(std::move(operation)))
            return false;
        flushPending();
        return true;
    }
    switch (runWrite([&] { return apply(operation); })) {
    case Outcome::Done:
        return true;
    case Outcome::Refused:
        return false;
    case Outcome::Locked:
        break;
    }
    // Met the lock now, so it is kept, at the back of the queue.
    return m_pending.add(std::move(operation));
}

bool StoreBackend::flushPending()
{
    if (m_pending.isEmpty())
        return true;
    // Inside the retry interval nothing is tried, and false means writes are still kept.
    if (Clock::now() < m_retryAt)
        return false;
    // Each operation does what it would have done at once: a write into a key
    // that is missing stores nothing and the others still go ahead.
    const Outcome outcome = runWrite([this] {
        for (const PendingWrites::Operation &operation : m_pending.operations())
            apply(operation);
        return true;
    });
    // Locked keeps the whole list for the next try. Refused (damage, a full disk) clears it as
    // well and returns false.
    if (outcome == Outcome::Locked)
        return false;
    m_pending.clear();
    return outcome == Outcome::Done;
}

bool StoreBackend::apply(const PendingWrites::Operation &operation)
{
    using Kind = PendingWrites::Operation::Kind;
    switch (operation.kind) {
    // Each level is inserted if missing and its id becomes the next level's parent. For example,
    // root "R" with keys {"A","b"} makes "R" (parent NULL), then "R\a" under it, then "R\a\b".
    case Kind::CreateKey: {
        const KeyPath path{operation.root, operation.keys};
        std::optional<std::int64_t> parent;
        for (qsizetype depth = 0; depth <= path.keys.size(); ++depth) {
            const QString &name = depth == 0 ? path.root : path.keys.at(depth - 1);
            parent = insertKey(parent, name, *pathText(path, depth));
            if (!parent)
                return false;
        }
        return true;
    }
    case Kind::DeleteKey: {
        // ']' follows '\' in code order, so "R\a\" up to "R\a]" covers exactly the paths under
        // "R\a" and leaves out a sibling like "R\ab". Values are deleted first, because that
        // statement finds keys through the rows deleted second.
        const QString subtreeFrom = operation.path + QLatin1Char('\\');
        const QString subtreeTo = operation.path + QLatin1Char(']');
        return Query(statement(DeleteTreeValues))
                   .bind(1, operation.path)
                   .bind(2, subtreeFrom)
                   .bind(3, subtreeTo)
                   .run() &&
               Query(statement(DeleteTreeKeys))
                   .bind(1, operation.path)
                   .bind(2, subtreeFrom)
                   .bind(3, subtreeTo)
                   .run();
    }
    case Kind::DeleteValue:
        // Succeeds even when no such value existed.
        return Query(statement(DeleteValue)).bind(1, operation.path).bind(2, operation.fold).run();
    case Kind::WriteValue:
        // A root key always exists, so its row is made on its first use.
        if (operation.keys.isEmpty() && !insertKey(std::nullopt, operation.root, operation.path))
            return false;
        return Query(statement(WriteValue))
                   .bind(1, operation.path)
                   .bind(2, operation.name)
                   .bind(3, operation.fold)
                   .bind(4, std::int64_t{operation.type})
                   .bind(5, operation.data)
                   .run() &&
               sqlite3_changes(m_db) > 0;
    }
    return false;
}

std::optional<std::int64_t> StoreBackend::insertKey(std::optional<std::int64_t> parent,
                                                    const QString &name, const QString &pathText)
{
    // ON CONFLICT DO NOTHING lets an existing key pass, keeping its first spelling and parent; its
    // id is then read back by path.
    if (!Query(statement(InsertKey)).bind(1, parent).bind(2, name).bind(3, pathText).run())
        return std::nullopt;
    Query find(statement(FindKey));
    find.bind(1, pathText);
    if (find.step() != SQLITE_ROW)
        return std::nullopt;
    return find.integer(0);
}

bool StoreBackend::keyExists(const KeyPath &path)
{
    const std::optional<QString> text = pathText(path);
    if (!text || !ensureOpen())
        return false;
    // A root always exists, but the store must still be open.
    if (path.keys.isEmpty())
        return true;
    Query find(statement(FindKey));
    find.bind(1, *text);
    return find.step() == SQLITE_ROW;
}

namespace {

// Carries root and keys (CreateKey and a root's first WriteValue need them) alongside the path
// text already computed.
PendingWrites::Operation operationOn(PendingWrites::Operation::Kind kind,
                                     const StoreBackend::KeyPath &path, const QString &pathText)
{
    PendingWrites::Operation operation;
    operation.kind = kind;
    operation.root = path.root;
    operation.keys = path.keys;
    operation.path = pathText;
    return operation;
}

PendingWrites::Operation valueOperation(PendingWrites::Operation::Kind kind,
                                        const StoreBackend::KeyPath &path, const QString &pathText,
                                        const QString &name, const StoreBackend::Value &value = {})
{
    // The fold is computed once here and then used for both queueing and SQL. DeleteValue passes
    // the default Value.
    PendingWrites::Operation operation = operationOn(kind, path, pathText);
    operation.name = name;
    operation.fold = foldName(name);
    operation.type = static_cast<int>(value.type);
    operation.data = value.data;
    return operation;
}

} // namespace

void StoreBackend::Batch::createKey(const KeyPath &path)
{
    const std::optional<QString> text = pathText(path);
    // A bad path is only recorded; writeTogether then fails the whole batch.
    if (!text) {
        m_malformed = true;
        return;
    }
    m_operations.push_back(operationOn(PendingWrites::Operation::Kind::CreateKey, path, *text));
}

void StoreBackend::Batch::deleteKey(const KeyPath &path)
{
    const std::optional<QString> text = pathText(path);
    // A root cannot be deleted, so a root path also marks the batch malformed.
    if (!text || path.keys.isEmpty()) {
        m_malformed = true;
        return;
    }
    m_operations.push_back(operationOn(PendingWrites::Operation::Kind::DeleteKey, path, *text));
}

void StoreBackend::Batch::writeValue(const KeyPath &path, const QString &name, const Value &value)
{
    const std::optional<QString> text = pathText(path);
    if (!text) {
        m_malformed = true;
        return;
    }
    m_operations.push_back(
        valueOperation(PendingWrites::Operation::Kind::WriteValue, path, *text, name, value));
}

bool StoreBackend::keepTogether(const Batch &batch)
{
    // Room is checked for the whole batch before anything is added, so it is kept completely or
    // not at all.
    if (m_pending.size() + batch.m_operations.size() > PendingWrites::kLimit)
        return false;
    for (const PendingWrites::Operation &operation : batch.m_operations)
        m_pending.add(operation);
    return true;
}

bool StoreBackend::writeTogether(const Batch &batch)
{
    if (batch.m_malformed)
        return false;
    if (batch.m_operations.empty())
        return true;
    // Kept writes go first, as for a single write: the batch must not be
    // overwritten later by older values.
    if (m_options.keepLockedWrites && (!m_pending.isEmpty() || Clock::now() < m_retryAt)) {
        if (!keepTogether(batch))
            return false;
        flushPending();
        return true;
    }
    // all_of stops at the first failing operation; the false it returns rolls the whole batch
    // back.
    const Outcome outcome = runWrite([&] {
        return std::all_of(batch.m_operations.cbegin(), batch.m_operations.cend(),
                           [this](const PendingWrites::Operation &op) { return apply(op); });
    });
    switch (outcome) {
    case Outcome::Done:
        return true;
    case Outcome::Refused:
        return false;
    case Outcome::Locked:
        break;
    }
    // A locked batch is kept only with keepLockedWrites; otherwise it fails.
    return m_options.keepLockedWrites && keepTogether(batch);
}

bool StoreBackend::createKey(const KeyPath &path)
{
    const std::optional<QString> text = pathText(path);
    if (!text)
        return false;
    return write(operationOn(PendingWrites::Operation::Kind::CreateKey, path, *text));
}

bool StoreBackend::deleteKey(const KeyPath &path)
{
    const std::optional<QString> text = pathText(path);
    // A root path gives false without touching the store.
    if (!text || path.keys.isEmpty())
        return false;
    return write(operationOn(PendingWrites::Operation::Kind::DeleteKey, path, *text));
}

bool StoreBackend::deleteValue(const KeyPath &path, const QString &name)
{
    const std::optional<QString> text = pathText(path);
    if (!text)
        return false;
    return write(valueOperation(PendingWrites::Operation::Kind::DeleteValue, path, *text, name));
}

std::optional<StoreBackend::Value> StoreBackend::readValue(const KeyPath &path, const QString &name)
{
    const std::optional<QString> text = pathText(path);
    if (!text)
        return std::nullopt;
    const QString fold = foldName(name);
    // When kept writes mention this name, the latest one decides; one with no write gives no
    // value. The file is then not read.
    if (const PendingWrites::Lookup kept = m_pending.find(*text, fold); kept.known) {
        if (!kept.write)
            return std::nullopt;
        return Value{typeFromColumn(kept.write->type), kept.write->data};
    }
    if (!ensureOpen())
        return std::nullopt;
    return readStored(*text, fold);
}

std::optional<StoreBackend::Value> StoreBackend::readStored(const QString &pathText,
                                                            const QString &fold)
{
    // A missing key and a missing value both give nullopt. The reset on return ends the read
    // transaction.
    Query read(statement(ReadValue));
    read.bind(1, pathText).bind(2, fold);
    if (read.step() != SQLITE_ROW)
        return std::nullopt;
    return Value{typeFromColumn(static_cast<int>(read.integer(0))), read.blob(1)};
}

bool StoreBackend::writeValue(const KeyPath &path, const QString &name, const Value &value)
{
    const std::optional<QString> text = pathText(path);
    if (!text)
        return false;
    return write(
        valueOperation(PendingWrites::Operation::Kind::WriteValue, path, *text, name, value));
}

StoreBackend::ConditionalWrite
StoreBackend::writeValueIfEmpty(const KeyPath &path, const QString &name, const Value &value)
{
    const std::optional<QString> text = pathText(path);
    if (!text)
        return ConditionalWrite::Failed;
    const auto operation =
        valueOperation(PendingWrites::Operation::Kind::WriteValue, path, *text, name, value);
    bool occupied = false;
    // The read and the write share one IMMEDIATE transaction, so no other process can write in
    // between. A stored value with empty data counts as empty and is overwritten.
    const Outcome outcome = runWrite([&] {
        const std::optional<Value> current = readStored(*text, operation.fold);
        occupied = current && !current->data.isEmpty();
        return !occupied && apply(operation);
    });
    // Occupied makes the callback fail and roll back, but it is reported ahead of that Refused
    // outcome.
    if (occupied)
        return ConditionalWrite::Occupied;
    return outcome == Outcome::Done ? ConditionalWrite::Written : ConditionalWrite::Failed;
}

std::optional<StoreBackend::Value> StoreBackend::takeValue(const KeyPath &path, const QString &name,
                                                           const Value &replacement)
{
    // A plain read first: most of the time there is nothing to take, and a
    // read takes no lock.
    const std::optional<Value> seen = readValue(path, name);
    // readValue also sees kept writes. Since it returned a value, pathText succeeded, and
    // dereferencing it below is valid.
    if (!seen || seen->data.isEmpty())
        return seen;
    const auto operation = valueOperation(PendingWrites::Operation::Kind::WriteValue, path,
                                          *pathText(path), name, replacement);
    std::optional<Value> taken;
    const Outcome outcome = runWrite([&] {
        // Read again under the write lock: another process may have taken the value since. A value
        // now missing or empty is returned without writing.
        taken = readStored(operation.path, operation.fold);
        return !taken || taken->data.isEmpty() || apply(operation);
    });
    // A failed or locked transaction gives nullopt, even though a value was seen.
    return outcome == Outcome::Done ? taken : std::nullopt;
}

std::optional<QString> StoreBackend::subkeyAt(const KeyPath &path, int index)
{
    const std::optional<QString> text = pathText(path);
    if (!text || index < 0 || !ensureOpen())
        return std::nullopt;
    Query list(statement(SubkeyAt));
    // ORDER BY id lists subkeys in creation order, and OFFSET skips index rows. An index past the
    // end gives nullopt, and the stored spelling is returned.
    list.bind(1, *text).bind(2, std::int64_t{index});
    if (list.step() != SQLITE_ROW)
        return std::nullopt;
    return list.text(0);
}

std::optional<StoreBackend::NamedValue> StoreBackend::valueAt(const KeyPath &path, int index)
{
    const std::optional<QString> text = pathText(path);
    if (!text || index < 0 || !ensureOpen())
        return std::nullopt;
    Query list(statement(ValueAt));
    // An overwrite updates the row in place and keeps its id, so a value keeps its position. Each
    // call reads afresh, so changes by another process can shift later indexes.
    list.bind(1, *text).bind(2, std::int64_t{index});
    if (list.step() != SQLITE_ROW)
        return std::nullopt;
    return NamedValue{list.text(0),
                      Value{typeFromColumn(static_cast<int>(list.integer(1))), list.blob(2)}};
}
