/*
 * Tests UiLanguage against a temporary program folder that holds three language files. The fixture
 * writes the files, then setUp builds a UiLanguage over a fake saved-language setting and a given
 * locale and runs SetUpLanguages. The parameterised suite checks which catalogue entry ends up
 * checked and which indices are written back, either from a saved value or, on first start, from
 * the locale. The other tests cover the English fallback when the chosen file is gone, how
 * LangText looks text up, and how ChangeLanguage switches tables.
 */
#include "brivane/language/uilanguage.h"
#include "tests/unit/language/languagetestsupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each language file is CRLF INI text: an Info section names the language, and a String section
// maps English text to its translation.
const QByteArray kTraditional = "[Info]\r\nLanguage=Traditional\r\n"
                                "[String]\r\n&File=TC File\r\n";
// The empty value for "Empty" is there so the LangText test can expect an empty translation to
// fall back to the key itself.
const QByteArray kSimplified = "[Info]\r\nLanguage=Simplified\r\n"
                               "[String]\r\n"
                               "&File=SC File\r\n"
                               "Empty=\r\n"
                               "Are you sure?=SC sure\r\n";
// The English file has its own String section, which LangText consults only while English is the
// active entry.
const QByteArray kEnglish = "[Info]\r\nLanguage=English\r\n"
                            "[String]\r\nBrivane 2001=Brivane\r\n";

// A program folder with the English file and two languages, entry 1 and 2.
class UiLanguageTest : public testing::Test
{
protected:
    // The paths returned by writeLanguageFile are kept so tests can delete a file or compare it
    // with activeLanguageFile.
    UiLanguageTest()
    {
        traditional = writeLanguageFile(dirs, QStringLiteral("bvbig5.ini"), kTraditional);
        simplified = writeLanguageFile(dirs, QStringLiteral("bvchs.ini"), kSimplified);
        english = writeLanguageFile(dirs, QStringLiteral("bveng.ini"), kEnglish);
    }

    // The saved argument is what the fake setting holds as the stored index, and std::nullopt is
    // the first-start case. The locale defaults to en_US, and SetUpLanguages is run with a null
    // argument.
    std::unique_ptr<UiLanguage> setUp(std::optional<qint32> saved, const char *locale = "en_US")
    {
        // The value is set before the UiLanguage is made and set up, so the setting already holds
        // it when SetUpLanguages reads it.
        setting.value = saved;
        auto language = std::make_unique<UiLanguage>(dirs.home(), setting.access(),
                                                     QLocale(QString::fromLatin1(locale)));
        language->SetUpLanguages(nullptr);
        return language;
    }

    TestDirs dirs;
    FakeLanguageSetting setting;
    QString traditional, simplified, english;
};

// writes lists the indices expected to be written to the setting, in order, and checked is the
// catalogue entry expected to end up checked.
struct SetUpCase
{
    const char *name;
    std::optional<qint32> saved;
    const char *locale;
    QList<qint32> writes;
    int checked;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const SetUpCase &c, std::ostream *os)
{
    *os << c.name;
}

class UiLanguageSetUpTest : public UiLanguageTest, public testing::WithParamInterface<SetUpCase>
{
};

TEST_P(UiLanguageSetUpTest, ChecksSavedOrChosenLanguage)
{
    const SetUpCase &c = GetParam();
    const auto language = setUp(c.saved, c.locale);

    EXPECT_EQ(setting.writes, c.writes);
    EXPECT_EQ(language->checkedIndex(), c.checked);
    // Ties the active file to the checked entry's path, so checkedIndex and the loaded file cannot
    // disagree.
    EXPECT_EQ(language->activeLanguageFile(), language->catalog().at(c.checked).path);
}

// With no saved value, zh_CN picks entry 2 and zh_HK picks entry 1, and each writes its choice;
// fr_FR picks English, entry 0. A saved 1 is kept with no write. A saved 3, past the last entry 2,
// and a saved -1 are both reset to 0, and 0 is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiLanguageSetUpTest,
    testing::Values(SetUpCase{"FirstStartSimplified", std::nullopt, "zh_CN", {2}, 2},
                    SetUpCase{"FirstStartTraditional", std::nullopt, "zh_HK", {1}, 1},
                    SetUpCase{"FirstStartOther", std::nullopt, "fr_FR", {0}, 0},
                    SetUpCase{"SavedKept", 1, "zh_CN", {}, 1},
                    SetUpCase{"SavedPastLastEntry", 3, "zh_CN", {0}, 0},
                    SetUpCase{"SavedNegative", -1, "en_US", {0}, 0}),
    CaseName());

// The locale still picks and writes 2 first, and 0 is written when that file turns out to be
// missing, so the writes are {2, 0}.
TEST_F(UiLanguageTest, FirstStartChoiceWithoutItsFileFallsBackToEnglish)
{
    QFile::remove(traditional);
    QFile::remove(simplified);
    const auto language = setUp(std::nullopt, "zh_CN");

    EXPECT_EQ(setting.writes, (QList<qint32>{2, 0}));
    EXPECT_TRUE(language->englishActive());
    EXPECT_EQ(language->activeLanguageFile(), english);
}

// Keys match case-sensitively, so "&file" is not found. An empty translation counts as missing,
// and a missing key gives the key back.
TEST_F(UiLanguageTest, LangTextGivesTranslationOrEnglishText)
{
    auto language = setUp(2);
    EXPECT_EQ(language->LangText(QStringLiteral("&File")), QStringLiteral("SC File"));
    EXPECT_EQ(language->LangText(QStringLiteral("Not there")), QStringLiteral("Not there"));
    EXPECT_EQ(language->LangText(QStringLiteral("Empty")), QStringLiteral("Empty"));
    EXPECT_EQ(language->LangText(QStringLiteral("&file")), QStringLiteral("&file"));
}

// The file is removed after setting up, yet the English text is expected back, so a lookup depends
// on the file still being on disk.
TEST_F(UiLanguageTest, LangTextWithMissingFileGivesEnglishText)
{
    auto language = setUp(2);
    QFile::remove(simplified);
    EXPECT_EQ(language->LangText(QStringLiteral("&File")), QStringLiteral("&File"));
    EXPECT_EQ(language->LangText(QStringLiteral("Are you sure?")), QStringLiteral("Are you sure?"));
}

// With English active, translations come from the English file, and keys found only in the other
// files give the key back.
TEST_F(UiLanguageTest, LangTextWithEnglishActiveConsultsEnglishFile)
{
    auto language = setUp(0);
    EXPECT_EQ(language->LangText(QStringLiteral("Brivane 2001")), QStringLiteral("Brivane"));
    EXPECT_EQ(language->LangText(QStringLiteral("&File")), QStringLiteral("&File"));
}

// Without a main window the change still switches the table, writes the
// index and rebuilds the toolbar.
TEST_F(UiLanguageTest, ChangeLoadsNewTableAndSavesIndex)
{
    auto language = setUp(2);
    int rebuilds = 0;
    language->setToolbarRebuild([&rebuilds] { ++rebuilds; });
    ASSERT_EQ(language->LangText(QStringLiteral("&File")), QStringLiteral("SC File"));

    // Switching to entry 1 changes the checked index, the active file and the lookup table, writes
    // 1 once and runs the rebuild callback once.
    language->ChangeLanguage(1);

    EXPECT_EQ(language->checkedIndex(), 1);
    EXPECT_EQ(language->activeLanguageFile(), traditional);
    EXPECT_EQ(language->LangText(QStringLiteral("&File")), QStringLiteral("TC File"));
    EXPECT_EQ(setting.writes, QList<qint32>{1});
    EXPECT_EQ(rebuilds, 1);

    // 7 is past the last entry, so nothing changes and nothing more is written.
    language->ChangeLanguage(7);
    EXPECT_EQ(language->checkedIndex(), 1);
    EXPECT_EQ(setting.writes, QList<qint32>{1});
}

} // namespace
