#pragma once
// The persistent backing of the settings store: a tree of keys holding typed
// values, kept in one SQLite file shared between processes.
//
// Rules the store relies on:
//  - every call is one transaction and reads the file afresh (no caching), so a
//    value written by one process is what the next read in another process sees;
//  - keys and values are listed in the order they were first written;
//  - key and value names are matched without letter case; the spelling of the
//    first write is kept;
//  - WAL journal and a busy timeout, so a reader and a writer in two processes
//    never see half a value.
// A file that is not a database, or fails its integrity check when opened, is
// renamed aside (kept for rescue) and a fresh store is started in its place.
// A file that cannot be opened at all leaves the backend unavailable: reads
// fail and writes are passed over; the file is never overwritten.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct sqlite3;

class StoreBackend
{
public:
    enum class ValueType : int { Text = 1, Number = 4, Bytes = 3 };

    struct Value
    {
        ValueType type = ValueType::Text;
        QByteArray data;
    };

    // A path below a root: the root's name and the key names beneath it.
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
    bool createKey(const KeyPath &path);
    bool deleteKey(const KeyPath &path);
    bool deleteValue(const KeyPath &path, const QString &name);
    std::optional<Value> readValue(const KeyPath &path, const QString &name);
    // Stores nothing and returns false when the key does not exist.
    bool writeValue(const KeyPath &path, const QString &name, const Value &value);
    std::optional<QString> subkeyAt(const KeyPath &path, int index);
    // The name and value at a position in the key's value list.
    std::optional<std::pair<QString, Value>> valueAt(const KeyPath &path, int index);

private:
    bool open();
    void close();
    std::optional<std::int64_t> findKey(const KeyPath &path);

    QString m_fileName;
    QString m_rescuedFileName;
    sqlite3 *m_db = nullptr;
};
