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
//  - WAL journal and a busy timeout, so a reader and a writer in two processes
//    never see half a value, and a committed write survives a killed process.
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

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

class StoreBackend
{
public:
    // The numbers match the old platform's type codes of text, bytes and
    // 32-bit numbers; they are what the file holds.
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

    explicit StoreBackend(QString fileName);
    ~StoreBackend();
    StoreBackend(const StoreBackend &) = delete;
    StoreBackend &operator=(const StoreBackend &) = delete;

    bool isAvailable() const { return m_db != nullptr; }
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
    enum class OpenResult { Ready, Damaged, Unavailable };

    void open();
    OpenResult openConnection();
    OpenResult initialiseSchema();
    bool moveDamagedFileAside();
    void close();
    sqlite3_stmt *statement(Statement which);
    bool execute(Statement which);
    // Runs work inside BEGIN IMMEDIATE ... COMMIT; rolls back when it fails.
    bool runWrite(const std::function<bool()> &work);
    // Inserts the key unless it is there; gives its id.
    std::optional<std::int64_t> insertKey(std::optional<std::int64_t> parent, const QString &name,
                                          const QString &pathText);

    QString m_fileName;
    QString m_rescuedFileName;
    sqlite3 *m_db = nullptr;
    std::array<sqlite3_stmt *, StatementCount> m_statements{};
};
