/*
 * Turns the store backend's state into messages passed to a callback, with file paths in the
 * platform's native separators.
 */
#include "brivane/settings/storenotices.h"

#include <QDir>

namespace StoreNotices {

void report(const StoreBackend &backend, const Show &show)
{
    if (!backend.rescuedFileName().isEmpty())
        show(QStringLiteral("The settings store %1 was damaged and could not be read. It has been "
                            "kept as %2, and Brivane starts with its default settings.")
                 .arg(QDir::toNativeSeparators(backend.fileName()),
                      QDir::toNativeSeparators(backend.rescuedFileName())));
    // A store waiting for its lock is passed over here, so only a store that is neither locked nor
    // writable is reported.
    if (!backend.isWaitingForLock() && !backend.isWritable())
        show(QStringLiteral("The settings store %1 cannot be written: changes to the settings "
                            "will not be kept.")
                 .arg(QDir::toNativeSeparators(backend.fileName())));
}

} // namespace StoreNotices
