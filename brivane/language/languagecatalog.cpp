/*
 * Builds the language list. The constructor sets the English file paths and entry 0, and scan adds
 * one entry for each .ini file in the Language folder, sorted by byNameIgnoringCase. Each file's
 * caption and locale come from its Info section, and a missing value becomes empty.
 */
#include "brivane/language/languagecatalog.h"

#include "common/ini/iniedit.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace {

bool byNameIgnoringCase(const QString &a, const QString &b)
{
    const int folded = a.compare(b, Qt::CaseInsensitive);
    // Letter case decides only ties, so "A.ini" comes before "a.ini" and both come before "B.ini".
    return folded != 0 ? folded < 0 : a < b;
}

} // namespace

LanguageCatalog::LanguageCatalog(const QString &programFolder)
{
    const QString folder = languageFolder(programFolder);
    m_englishFile = folder + QLatin1Char('/') + kEnglishFileName;
    m_simplifiedChineseFile = folder + QLatin1Char('/') + kSimplifiedChineseFileName;
    // Entry 0 has no locale: the toolkit's own text is English.
    m_entries.append({kEnglishCaption, m_englishFile, QString()});
}

QString LanguageCatalog::languageFolder(const QString &programFolder)
{
    return programFolder + QStringLiteral("/Language");
}

LanguageCatalog LanguageCatalog::scan(const QString &programFolder)
{
    LanguageCatalog catalog(programFolder);
    const QString folder = languageFolder(programFolder);
    QStringList names = QDir(folder).entryList(QDir::Files);
    std::sort(names.begin(), names.end(), byNameIgnoringCase);
    for (const QString &name : std::as_const(names)) {
        if (!name.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        // An unreadable file, or one without the key, gets an empty caption.
        const std::optional<QString> caption =
            IniReadValue(path, QStringLiteral("Info"), QStringLiteral("Language"));
        // Skipped so that English appears only once, as entry 0.
        if (caption && *caption == kEnglishCaption)
            continue;
        const std::optional<QString> locale =
            IniReadValue(path, QStringLiteral("Info"), QStringLiteral("Locale"));
        catalog.m_entries.append({caption.value_or(QString()), path, locale.value_or(QString())});
    }
    return catalog;
}
