#pragma once
// One key/value line of an INI section body. A line is an entry only when it
// holds "=" at its second character or later; the key is the text before the
// first "=", the value everything after it (further "=" included). Nothing is
// trimmed: a blank before "=" belongs to the key.

#include <QString>

#include <optional>

struct IniEntry
{
    QString key;
    QString value;

    // The entry a line holds, or nothing for a line without "=" or starting with it.
    static std::optional<IniEntry> parse(const QString &line);
};
