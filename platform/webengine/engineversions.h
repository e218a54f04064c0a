#pragma once
// The versions of the libraries this program runs on, read from the libraries
// themselves at run time (not the ones it was built against).

#include "platform/runtimeversions.h"

namespace EngineVersions {

RuntimeVersions current();

} // namespace EngineVersions
