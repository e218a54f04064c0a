#include "common/ini/stringtable.h"

#include "common/ini/inientry.h"
#include "common/ini/initext.h"

#include <optional>

bool StringTable::load()
{
    const std::optional<QStringList> lines = IniText::readLines(m_activeLanguageFile);
    if (!lines)
        return false;
    const std::optional<QStringList> body =
        IniText::readerSectionBody(*lines, QStringLiteral("String"));
    if (!body)
        return false;
    m_entries.clear();
    for (const QString &line : *body) {
        if (IniEntry::parse(line))
            m_entries.append(line);
    }
    m_loaded = true;
    return true;
}

QString StringTable::StringTableLookup(const QString &key)
{
    if (!m_loaded && !load())
        return QString();
    for (const QString &line : std::as_const(m_entries)) {
        const std::optional<IniEntry> entry = IniEntry::parse(line);
        if (entry && entry->key == key)
            return entry->value;
    }
    return QString();
}

QString StringTable::StringTableKeyOf(const QString &value) const
{
    if (value.isEmpty())
        return QString();
    for (const QString &line : m_entries) {
        const std::optional<IniEntry> entry = IniEntry::parse(line);
        if (entry && entry->value == value)
            return entry->key;
    }
    return QString();
}
