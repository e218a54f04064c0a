#pragma once
// What the user is told at start about the settings store, so that settings
// back at their defaults, or settings that will not be kept, never come as a
// silent surprise: a damaged store that was kept aside (naming the kept copy),
// and a store that cannot be written. A store that another process holds
// locked is not reported: it is used as soon as it is free.

#include "platform/storebackend.h"

#include <QString>

#include <functional>

namespace StoreNotices {

using Show = std::function<void(const QString &message)>;

// Calls show once for each thing the user should know.
void report(const StoreBackend &backend, const Show &show);

} // namespace StoreNotices
