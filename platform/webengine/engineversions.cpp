/*
 * Reports the running Qt, WebEngine, Chromium and Chromium security patch versions as the
 * libraries give them at run time.
 */
#include "platform/webengine/engineversions.h"

#include <QtWebEngineCore/qtwebenginecoreglobal.h>

namespace EngineVersions {

RuntimeVersions current()
{
    return {QString::fromLatin1(qVersion()), QString::fromLatin1(qWebEngineVersion()),
            QString::fromLatin1(qWebEngineChromiumVersion()),
            QString::fromLatin1(qWebEngineChromiumSecurityPatchVersion())};
}

} // namespace EngineVersions
