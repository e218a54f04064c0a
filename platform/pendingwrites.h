#pragma once
// Writes to the settings store that met another process's lock, kept in the
// order they were asked for so they can be done later in one transaction.
//
// Rules:
//  - a value written again while it still waits keeps its place and takes the
//    new data: the last value per name wins. Only writes made since the last
//    key operation are merged, so a list rewritten after its key was deleted
//    comes out in the order it was written;
//  - a read of a waiting value sees what will be written (or that it will be
//    deleted); key operations and listings are not looked through;
//  - at most kLimit operations wait; further ones are dropped, so a store held
//    for hours cannot grow the program's memory without end.
// Paths and names are the store's own matching forms (case-folded), given by
// the backend.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

class PendingWrites
{
public:
    static constexpr std::size_t kLimit = 4096;

    struct Operation
    {
        enum class Kind { CreateKey, DeleteKey, WriteValue, DeleteValue };
        Kind kind = Kind::WriteValue;
        // The key as given (its root's name and the key names below it).
        QString root;
        QStringList keys;
        // The key's matching path, and for values the name as given and its
        // matching form.
        QString path;
        QString name;
        QString fold;
        int type = 0;
        QByteArray data;
    };

    // What a read of a value finds among the waiting writes.
    struct Lookup
    {
        bool known = false;
        // The data that will be written; nothing when it will be deleted.
        std::optional<Operation> write;
    };

    // False when the operation was dropped (the limit was reached).
    bool add(Operation operation);
    Lookup find(const QString &path, const QString &fold) const;
    bool isEmpty() const { return m_operations.empty(); }
    std::size_t size() const { return m_operations.size(); }
    const std::vector<Operation> &operations() const { return m_operations; }
    void clear() { m_operations.clear(); }

private:
    std::vector<Operation> m_operations;
};
