/*
 * Keeps waiting settings operations in a vector in request order; add() merges a repeated value
 * write into its earlier entry, and find() scans newest first so the latest operation that touches
 * a value decides what a read sees.
 */
#include "platform/pendingwrites.h"

#include <utility>

namespace {

bool isValueOperation(const PendingWrites::Operation &operation)
{
    return operation.kind == PendingWrites::Operation::Kind::WriteValue ||
           operation.kind == PendingWrites::Operation::Kind::DeleteValue;
}

// True when deleting key `path` takes `keyPath` with it.
bool covers(const QString &path, const QString &keyPath)
{
    return keyPath == path || keyPath.startsWith(path + QLatin1Char('\\'));
}

} // namespace

bool PendingWrites::add(Operation operation)
{
    if (operation.kind == Operation::Kind::WriteValue) {
        // The backward scan stops at the first key operation, so a write made before a key was
        // created or deleted is never merged with one made after it.
        for (auto it = m_operations.rbegin(); it != m_operations.rend() && isValueOperation(*it);
             ++it) {
            if (it->kind == Operation::Kind::WriteValue && it->path == operation.path &&
                it->fold == operation.fold) {
                it->type = operation.type;
                it->data = std::move(operation.data);
                return true;
            }
        }
    }
    // Merging happens before the limit check, so rewriting a value that already waits still
    // succeeds when the queue is full.
    if (m_operations.size() >= kLimit)
        return false;
    m_operations.push_back(std::move(operation));
    return true;
}

PendingWrites::Lookup PendingWrites::find(const QString &path, const QString &fold) const
{
    for (auto it = m_operations.rbegin(); it != m_operations.rend(); ++it) {
        switch (it->kind) {
        case Operation::Kind::WriteValue:
            if (it->path == path && it->fold == fold)
                return {true, *it};
            break;
        case Operation::Kind::DeleteValue:
            if (it->path == path && it->fold == fold)
                return {true, std::nullopt};
            break;
        case Operation::Kind::DeleteKey:
            if (covers(it->path, path))
                return {true, std::nullopt};
            break;
        case Operation::Kind::CreateKey:
            break;
        }
    }
    return {};
}
