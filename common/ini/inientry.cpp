/*
 * Cuts a line at its first "=" into key and value.
 */
#include "common/ini/inientry.h"

std::optional<IniEntry> IniEntry::parse(const QString &line)
{
    const qsizetype separator = line.indexOf(QLatin1Char('='));
    // indexOf gives -1 without "=" and 0 when "=" leads.
    if (separator < 1)
        return std::nullopt;
    return IniEntry{line.left(separator), line.mid(separator + 1)};
}
