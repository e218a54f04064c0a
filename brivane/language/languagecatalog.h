#pragma once
// The languages the program offers: entry 0 is the built-in English, bound to
// the English file "bveng.ini"; after it comes one entry per language file in
// the program's "Language" folder, captioned by the file's "Info"/"Language"
// value, with the locale of the toolkit's own translation from its
// "Info"/"Locale" ("zh_CN"). A file that names itself "English" gets no entry
// of its own.
//
// Directory listings on Linux come in no useful order, so the files are taken
// in name order, letter case ignored (ties by exact name). The saved language
// index and the first-start default point into this order: the shipped
// traditional-Chinese file is named so that it comes first (entry 1) and the
// simplified-Chinese file second (entry 2).

#include <QList>
#include <QString>

struct LanguageEntry
{
    QString caption; // the entry's caption in the Language menu
    QString path;    // full path of the language file
    QString locale;  // the toolkit's translation; empty for its English
};

class LanguageCatalog
{
public:
    static inline const QString kEnglishCaption = QStringLiteral("English");
    static inline const QString kEnglishFileName = QStringLiteral("bveng.ini");
    static inline const QString kSimplifiedChineseFileName = QStringLiteral("bvchs.ini");

    // Only entry 0, English, for a folder that has not been scanned.
    explicit LanguageCatalog(const QString &programFolder);

    // Lists the language files of programFolder's "Language" folder.
    static LanguageCatalog scan(const QString &programFolder);

    static QString languageFolder(const QString &programFolder);

    int size() const { return static_cast<int>(m_entries.size()); }
    bool contains(int index) const { return index >= 0 && index < size(); }
    const LanguageEntry &at(int index) const { return m_entries.at(index); }
    const QList<LanguageEntry> &entries() const { return m_entries; }

    QString englishFile() const { return m_englishFile; }
    QString simplifiedChineseFile() const { return m_simplifiedChineseFile; }

private:
    QList<LanguageEntry> m_entries;
    QString m_englishFile;
    QString m_simplifiedChineseFile;
};
