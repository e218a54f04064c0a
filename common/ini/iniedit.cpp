/*
 * Reads the whole file, takes the section body the keyed readers see, and returns the first entry
 * whose key equals the given key untrimmed.
 */
#include "common/ini/iniedit.h"

#include "common/ini/inientry.h"
#include "common/ini/initext.h"

std::optional<QString> IniReadValue(const QString &path, const QString &section, const QString &key)
{
    const std::optional<QStringList> lines = IniText::readLines(path);
    if (!lines)
        return std::nullopt;
    const std::optional<QStringList> body = IniText::readerSectionBody(*lines, section);
    // A missing section is an empty value, not a failure.
    if (!body)
        return QString();
    for (const QString &line : *body) {
        const std::optional<IniEntry> entry = IniEntry::parse(line);
        if (entry && entry->key == key)
            return entry->value;
    }
    return QString();
}
