/*
 * Checks LanguageCatalog::scan, which lists the language files in a program folder's Language
 * directory with the English entry first, followed by the other files in name order. It also
 * checks the shipped language files against the menu positions that SystemLanguage picks on first
 * start. The captions and fileNames helpers reduce a catalog to one field per entry, so a whole
 * catalog can be compared at once.
 */
#include "brivane/language/languagecatalog.h"
#include "brivane/language/systemlanguage.h"
#include "tests/unit/language/languagetestsupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QStringList captions(const LanguageCatalog &catalog)
{
    QStringList result;
    for (const LanguageEntry &entry : catalog.entries())
        result.append(entry.caption);
    return result;
}

QStringList fileNames(const LanguageCatalog &catalog)
{
    QStringList result;
    for (const LanguageEntry &entry : catalog.entries())
        result.append(QFileInfo(entry.path).fileName());
    return result;
}

TEST(LanguageCatalogTest, ListsLanguageFilesInNameOrderAfterEnglish)
{
    TestDirs dirs;
    writeLanguageFile(dirs, QStringLiteral("b.ini"), "[Info]\r\nLanguage=Beta\r\n");
    writeLanguageFile(dirs, QStringLiteral("A.INI"), "[Info]\r\nLanguage=Alpha\r\n");
    writeLanguageFile(dirs, QStringLiteral("english.ini"), "[Info]\r\nLanguage=English\r\n");
    writeLanguageFile(dirs, QStringLiteral("noinfo.ini"), "[String]\r\nLanguage=Nope\r\n");
    writeLanguageFile(dirs, QStringLiteral("c.txt"), "[Info]\r\nLanguage=Text\r\n");
    writeLanguageFile(dirs, QStringLiteral("d.ini.bak"), "[Info]\r\nLanguage=Backup\r\n");
    // Only the exact "English" marks the English file.
    writeLanguageFile(dirs, QStringLiteral("e.ini"), "[Info]\r\nLanguage=english\r\n");
    // A folder whose name ends in .ini must not be listed like a file.
    QDir(dirs.home()).mkpath(QStringLiteral("Language/folder.ini"));

    const LanguageCatalog catalog = LanguageCatalog::scan(dirs.home());

    // english.ini is missing from the list: its exact "English" caption marks it as the English
    // file, and entry 0 stands for bveng.ini. noinfo.ini has no [Info] section, so its caption is
    // empty, yet it is still listed. c.txt, d.ini.bak and the folder are left out.
    EXPECT_EQ(captions(catalog), (QStringList{"English", "Alpha", "Beta", "english", QString()}));
    EXPECT_EQ(fileNames(catalog),
              (QStringList{"bveng.ini", "A.INI", "b.ini", "e.ini", "noinfo.ini"}));
    EXPECT_EQ(catalog.at(0).path, dirs.home() + QStringLiteral("/Language/bveng.ini"));
    EXPECT_EQ(catalog.englishFile(), catalog.at(0).path);
    // The simplified Chinese path is made from the folder, even though no bvchs.ini was written.
    EXPECT_EQ(catalog.simplifiedChineseFile(), dirs.home() + QStringLiteral("/Language/bvchs.ini"));
}

TEST(LanguageCatalogTest, MissingFolderGivesEnglishOnly)
{
    TestDirs dirs;
    const LanguageCatalog catalog = LanguageCatalog::scan(dirs.home() + QStringLiteral("/none"));
    EXPECT_EQ(captions(catalog), QStringList{"English"});
    // Only index 0, the English entry, exists when the folder is missing; negative indexes are
    // never contained.
    EXPECT_TRUE(catalog.contains(0));
    EXPECT_FALSE(catalog.contains(1));
    EXPECT_FALSE(catalog.contains(-1));
}

// The first-start choice names menu positions; the shipped files must sit
// where it points.
TEST(LanguageCatalogTest, ShippedFilesMatchFirstStartChoice)
{
    // Scans the program folder in the source tree, so the test reads the language files that ship.
    const LanguageCatalog catalog =
        LanguageCatalog::scan(QStringLiteral(BRIVANE_PROGRAMDIR_SOURCE));

    // Three files are expected, so the indexes for zh_TW and zh_CN must land on real entries.
    ASSERT_EQ(catalog.size(), 3);
    const int traditional = SystemLanguage::defaultIndex(QLocale(QStringLiteral("zh_TW")));
    const int simplified = SystemLanguage::defaultIndex(QLocale(QStringLiteral("zh_CN")));
    EXPECT_EQ(catalog.at(traditional).caption, QStringLiteral("繁體中文"));
    EXPECT_EQ(catalog.at(simplified).caption, QStringLiteral("简体中文"));
    EXPECT_EQ(catalog.at(simplified).path, catalog.simplifiedChineseFile());
    // The toolkit's own texts follow each language.
    EXPECT_EQ(catalog.at(0).locale, QString());
    EXPECT_EQ(catalog.at(traditional).locale, QStringLiteral("zh_TW"));
    EXPECT_EQ(catalog.at(simplified).locale, QStringLiteral("zh_CN"));
}

} // namespace
