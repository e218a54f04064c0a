#pragma once
// The persistent backing of the settings store: a tree of keys holding typed
// values, kept in one SQLite file shared between processes.
//
// Rules the store relies on:
//  - every call is one transaction and reads the file afresh (no caching), so a
//    value written by one process is what the next read in another process sees;
//  - keys and values are listed in the order they were first written
//    (overwriting a value keeps its place);
//  - key and value names are matched without letter case (full Unicode case
//    folding); the spelling of the first write is kept. Root names are matched
//    exactly;
//  - a root key always exists and cannot be deleted; deleting any other key
//    removes its subkeys and their values with it;
//  - WAL journal, so a reader and a writer in two processes never see half a
//    value, and a committed write survives a killed process.
// Another process holding the store locked (a long write, a database shell
// inside a transaction) is waited for at most Options::lockWait per call. A
// store found locked when it is opened is opened again by a later call, no
// sooner than Options::retryInterval. With Options::keepLockedWrites a write
// that still meets the lock is kept (PendingWrites: in order, last value per
// name wins), reported as done, seen by this backend's own reads, and done in
// one transaction before the next write, by flushPending(), or, waiting up to
// Options::closingWait, when the backend closes.
// A file that is not a database (of ours), or fails its quick check when
// opened, is renamed aside to "<file>.damaged-YYYYMMDD-HHMMSS" (kept for
// rescue, never overwritten) and a fresh store is started in its place.
// A file that cannot be opened at all leaves the backend unavailable: reads
// fail and writes are passed over; the file is never touched. Damage met in
// the middle of a run fails that one call.
// One thread only: the connection is not shared.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/pendingwrites.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class StoreBackend
{
public:
    // The type codes of text, bytes and 32-bit numbers as the store file
    // holds them; exported stores and existing files rely on these numbers.
    enum class ValueType : int { Text = 1, Bytes = 3, Number = 4 };

    struct Value
    {
        ValueType type = ValueType::Text;
        QByteArray data;

        bool operator==(const Value &) const = default;
    };

    struct NamedValue
    {
        QString name;
        Value value;
    };

    // A path below a root: the root's name and the key names beneath it. A
    // path with an empty key name (or one holding a backslash) names no key.
    struct KeyPath
    {
        QString root;
        QStringList keys;
    };

    struct Options
    {
        // How long one call waits for another process's lock.
        std::chrono::milliseconds lockWait{5000};
        // Keep writes that met the lock and do them later.
        bool keepLockedWrites = false;
        // After the lock was met, the file is left alone this long: writes
        // are kept without waiting again, and a store that was locked when
        // opened is opened again after it.
        std::chrono::milliseconds retryInterval{1000};
        // The last wait for the lock when the backend closes with writes kept.
        std::chrono::milliseconds closingWait{2000};
        // A missing file (and its folder) is made. Without it a missing store
        // is left unavailable and nothing is made: for a caller that only
        // reads, and must not leave an empty store behind a mistyped name.
        bool createMissing = true;

        // For the user-interface thread: never more than a moment's wait.
        static Options forWindow();
    };

    // What a write that depends on the value already there did.
    enum class ConditionalWrite { Written, Occupied, Failed };

    // Changes that reach the file together or not at all: a list rewritten
    // from scratch (its key deleted, created again and filled) must never be
    // left half written by a failure or a killed process in between.
    class Batch
    {
    public:
        void createKey(const KeyPath &path);
        void deleteKey(const KeyPath &path);
        void writeValue(const KeyPath &path, const QString &name, const Value &value);
        bool isEmpty() const { return m_operations.empty() && !m_malformed; }

    private:
        friend class StoreBackend;
        std::vector<PendingWrites::Operation> m_operations;
        // A path naming no key (or a root to delete) makes the batch fail whole.
        bool m_malformed = false;
    };

    explicit StoreBackend(QString fileName);
    StoreBackend(QString fileName, Options options);
    ~StoreBackend();
    StoreBackend(const StoreBackend &) = delete;
    StoreBackend &operator=(const StoreBackend &) = delete;

    bool isAvailable() const { return m_db != nullptr; }
    // Open, and not opened read-only (a file or folder without write access).
    bool isWritable() const;
    // Not open because another process held the store locked; a later call
    // opens it.
    bool isWaitingForLock() const { return m_openPutOff; }
    bool hasPendingWrites() const { return !m_pending.isEmpty(); }
    // Does the kept writes now unless the lock was met a moment ago; true
    // when none are left.
    bool flushPending();
    QString fileName() const { return m_fileName; }
    // Where a damaged store file was moved when it was opened, or empty.
    QString rescuedFileName() const { return m_rescuedFileName; }

    bool keyExists(const KeyPath &path);
    // Creates the key and every missing key above it.
    bool createKey(const KeyPath &path);
    // Deletes the key with its values and subkeys; false for a root.
    bool deleteKey(const KeyPath &path);
    bool deleteValue(const KeyPath &path, const QString &name);
    std::optional<Value> readValue(const KeyPath &path, const QString &name);
    // Stores nothing and returns false when the key does not exist.
    bool writeValue(const KeyPath &path, const QString &name, const Value &value);
    // Writes the value only when it is missing or empty, in the transaction
    // that saw it so: two processes never both write it. Never kept for later.
    ConditionalWrite writeValueIfEmpty(const KeyPath &path, const QString &name,
                                       const Value &value);
    // Reads the value and, when it is not empty, writes the replacement in the
    // same transaction. Nothing when the value is missing or the store could
    // not be written (the value is then left as it was). Never kept for later.
    std::optional<Value> takeValue(const KeyPath &path, const QString &name,
                                   const Value &replacement);
    // Does every change of the batch in one transaction, in order. A change
    // that fails (a write into a missing key, a full disk) rolls all of them
    // back and gives false. With keepLockedWrites a batch that meets the lock
    // is kept whole (or refused whole when the kept writes are full) and done
    // later in one transaction with the other kept writes.
    bool writeTogether(const Batch &batch);
    std::optional<QString> subkeyAt(const KeyPath &path, int index);
    // The name and value at a position in the key's value list.
    std::optional<NamedValue> valueAt(const KeyPath &path, int index);

private:
    enum Statement {
        Begin,
        Commit,
        Rollback,
        FindKey,
        InsertKey,
        ReadValue,
        WriteValue,
        DeleteValue,
        DeleteTreeValues,
        DeleteTreeKeys,
        SubkeyAt,
        ValueAt,
        StatementCount
    };
    enum class OpenResult { Ready, Damaged, Locked, Unavailable };
    enum class Outcome { Done, Refused, Locked };
    using Clock = std::chrono::steady_clock;

    void open();
    // Opens a store that was locked when last tried, once the retry interval
    // has passed; true when the store is open.
    bool ensureOpen();
    void noteLocked();
    OpenResult openConnection();
    OpenResult initialiseSchema();
    void close();
    sqlite3_stmt *statement(Statement which);
    bool execute(Statement which);
    // Runs work inside BEGIN IMMEDIATE ... COMMIT; rolls back when it fails.
    Outcome runWrite(const std::function<bool()> &work);
    // Does the operation now, or keeps it when the lock is met.
    bool write(PendingWrites::Operation operation);
    // Keeps every operation of the batch for later, or none of them.
    bool keepTogether(const Batch &batch);
    // Does one operation inside a write transaction.
    bool apply(const PendingWrites::Operation &operation);
    std::optional<Value> readStored(const QString &pathText, const QString &fold);
    // Inserts the key unless it is there; gives its id.
    std::optional<std::int64_t> insertKey(std::optional<std::int64_t> parent, const QString &name,
                                          const QString &pathText);

    QString m_fileName;
    Options m_options;
    QString m_rescuedFileName;
    bool m_openPutOff = false;
    // The file is left alone until then after the lock was met.
    Clock::time_point m_retryAt{};
    PendingWrites m_pending;
    sqlite3 *m_db = nullptr;
    std::array<sqlite3_stmt *, StatementCount> m_statements{};
};
