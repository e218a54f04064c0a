#pragma once
// The texts of the active language file's section "String", read once per
// language and indexed both ways, because translating a window looks up
// every caption and a language file may hold hundreds of thousands of lines.
//
// Changing the language is two steps on purpose: the caller first reverts
// texts with StringTableKeyOf() on the old entries, then sets the new file
// and clears the loaded flag; the next lookup loads the new entries.

#include <QHash>
#include <QString>
#include <QStringList>

class StringTable
{
public:
    const QString &activeLanguageFile() const { return m_activeLanguageFile; }
    // Does not clear the loaded flag; see clearLoaded().
    void setActiveLanguageFile(const QString &path) { m_activeLanguageFile = path; }
    bool isLoaded() const { return m_loaded; }
    void clearLoaded() { m_loaded = false; }
    // The entry lines as last loaded, each whole ("key=value"), in file order.
    const QStringList &entries() const { return m_entries; }

    // The value of the first entry with this key, or empty. Loads the table
    // first when it is not loaded; a missing or unreadable file, or one without
    // a "String" section, gives empty and leaves the table not loaded.
    QString StringTableLookup(const QString &key);
    // The key of the first entry with this value, or empty. Never loads: it
    // sees the entries of the last language loaded.
    QString StringTableKeyOf(const QString &value) const;

private:
    bool load();

    QString m_activeLanguageFile;
    QStringList m_entries;
    // The first entry's value for each key, and the first entry's key for
    // each non-empty value.
    QHash<QString, QString> m_valueOfKey;
    QHash<QString, QString> m_keyOfValue;
    bool m_loaded = false;
};
