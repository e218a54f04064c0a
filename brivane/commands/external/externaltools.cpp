/*
 * Reads the user's external tools from the settings store: the list of captions in order, and one
 * tool's command line by its menu position.
 */
#include "brivane/commands/external/externaltools.h"

#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"

namespace ExternalTools {

QStringList names(SettingsStore &store)
{
    QStringList found;
    for (int i = 0; i < kMostTools; ++i) {
        const QString name = store.ReadText(Settings::ExeKey, QStringLiteral("EXEName%1").arg(i));
        // Reading stops at the first name that cannot be read, so pairs stored after a gap are
        // never listed, and at most 256 names are read.
        if (name == kFailureMarker)
            break;
        found.append(name);
    }
    return found;
}

QString commandLine(SettingsStore &store, int entry)
{
    if (entry < 1)
        return kFailureMarker;
    // Menu entry 1 reads EXEPath0.
    return store.ReadLongText(Settings::ExeKey, QStringLiteral("EXEPath%1").arg(entry - 1));
}

} // namespace ExternalTools
