/*
 * Gives the shared loose INI scan a callback that runs pending events once per character read.
 */
#include "tavlo/iniedit.h"

#include "common/ini/setini.h"

#include <QCoreApplication>

namespace tavlo {

QString IniScanValueLoose(const QString &path, const QString &section, const QString &key)
{
    return ::IniScanValueLoose(path, section, key, [] { QCoreApplication::processEvents(); });
}

} // namespace tavlo
