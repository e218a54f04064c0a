/*
 * On the first lookup, loads the "String" section into the entry list and two first-wins hashes,
 * and answers lookups from them until the loaded flag is cleared.
 */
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
    // Cleared only once the file and section were found, so a failed load keeps the old entries
    // for StringTableKeyOf().
    m_entries.clear();
    m_valueOfKey.clear();
    m_keyOfValue.clear();
    for (const QString &line : *body) {
        const std::optional<IniEntry> entry = IniEntry::parse(line);
        if (!entry)
            continue;
        m_entries.append(line);
        // Duplicates keep the first: "a=1" then "a=2" gives "1" for "a".
        if (!m_valueOfKey.contains(entry->key))
            m_valueOfKey.insert(entry->key, entry->value);
        // Empty values are never indexed, so StringTableKeyOf() of an empty value is always empty.
        if (!entry->value.isEmpty() && !m_keyOfValue.contains(entry->value))
            m_keyOfValue.insert(entry->value, entry->key);
    }
    m_loaded = true;
    return true;
}

QString StringTable::StringTableLookup(const QString &key)
{
    // A failed load leaves the flag false, so each later lookup tries the file again.
    if (!m_loaded && !load())
        return QString();
    return m_valueOfKey.value(key);
}

QString StringTable::StringTableKeyOf(const QString &value) const
{
    return m_keyOfValue.value(value);
}
