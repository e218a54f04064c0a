/*
 * Tests IniReadValue, which reads one key's value from one section of an INI file. Each table case
 * writes its bytes to a fresh file and expects a present optional: a key or section that is not
 * found gives an empty string. Only a file that cannot be read gives nullopt. Further tests cover
 * an empty file and rereading after a change.
 */
#include "common/ini/iniedit.h"
#include "tests/support/testdirs.h"
#include "tests/unit/ini/initestsupport.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase
{
    const char *name;
    QByteArray content;
    QString section;
    QString key;
    QString expected;

    friend void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }
};

// CR LF, lone CR and lone LF each end a line. Header and key match letter case and blanks exactly,
// so key "Name " finds " English". A body ends at an empty line or the next header, but not at a
// line without an equals sign. The first section and entry win, a byte-order mark hides the first
// header, and bytes that are not UTF-8 become replacement characters.
const ReadCase readCases[] = {
    {"LastLineWithoutLineEnd", "[Info]\r\nName=English", "Info", "Name", "English"},
    {"LoneCrLineEnds", "[Info]\rA=1\rName=English\r", "Info", "Name", "English"},
    {"LoneLfLineEnds", "[Info]\nA=1\nName=English\n", "Info", "Name", "English"},
    {"EntryAfterEmptyLineIsOutside", "[Info]\r\nA=1\r\n\r\nName=English\r\n", "Info", "Name", ""},
    {"BodyEndsAtNextHeader", "[Info]\r\nA=1\r\n[Font]\r\nName=Sans\r\n", "Info", "Name", ""},
    {"KeyKeepsBlankBeforeEquals", "[Info]\r\nName = English\r\n", "Info", "Name", ""},
    {"ValueKeepsBlankAfterEquals", "[Info]\r\nName = English\r\n", "Info", "Name ", " English"},
    {"SecondEqualsBelongsToValue", "[Info]\r\nName=a=b\r\n", "Info", "Name", "a=b"},
    {"LineStartingWithEqualsIsPassedOver", "[Info]\r\n=Name=x\r\nName=y\r\n", "Info", "Name", "y"},
    {"LineWithoutEqualsDoesNotEndBody", "[Info]\r\njunk\r\nName=y\r\n", "Info", "Name", "y"},
    {"SemicolonLineIsAnEntry", "[Info]\r\n;Name=x\r\n", "Info", ";Name", "x"},
    {"BlankAfterHeaderIsNoHeader", "[Info] \r\nName=English\r\n", "Info", "Name", ""},
    {"HeaderComparesLetterCase", "[info]\r\nName=English\r\n", "Info", "Name", ""},
    {"KeyComparesLetterCase", "[Info]\r\nname=English\r\n", "Info", "Name", ""},
    {"MissingSection", "[Font]\r\nName=Sans\r\n", "Info", "Name", ""},
    {"FirstSectionAndFirstEntryWin", "[Info]\r\nName=1\r\nName=2\r\n[Info]\r\nName=3\r\n", "Info",
     "Name", "1"},
    // The exact header must exist, but the body read follows the first line
    // that begins with it.
    {"BodyFollowsFirstLineBeginningWithHeader", "[Info] old\r\nName=1\r\n[Info]\r\nName=2\r\n",
     "Info", "Name", "1"},
    {"Utf8Value",
     "[Info]\r\nName=Gr\xc3\xb6\xc3\x9f"
     "e\r\n",
     "Info", "Name", QStringLiteral(u"Gr\u00f6\u00dfe")},
    {"BytesNotUtf8BecomeReplacementCharacters",
     "[Info]\r\nA=\xff\xc3(\r\nName=\xfe"
     "x\r\n",
     "Info", "Name", QStringLiteral(u"\ufffdx")},
    {"ByteOrderMarkIsNotRecognised", "\xef\xbb\xbf[Info]\r\nName=English\r\n", "Info", "Name", ""},
};

class IniReadValueCases : public testing::TestWithParam<ReadCase>
{
protected:
    // gtest builds a new fixture for each parameter, so each case writes into its own TestDirs.
    TestDirs dirs;
};

TEST_P(IniReadValueCases, FindsValue)
{
    const ReadCase &c = GetParam();
    const QString path = dirs.writeFile(QStringLiteral("Language/test.ini"), c.content);
    // Comparing optionals means a case expecting "" also proves the file was read.
    EXPECT_EQ(IniReadValue(path, c.section, c.key), std::optional<QString>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Ini, IniReadValueCases, testing::ValuesIn(readCases), CaseName());

// A missing file and a path naming a folder both give nullopt.
TEST(IniReadValue, FileThatCannotBeReadFails)
{
    TestDirs dirs;
    const QString folder = dirs.root() + QStringLiteral("/PlugIn");
    dirs.writeFile(QStringLiteral("PlugIn/other.ini"), "[Info]\r\nName=x\r\n");
    EXPECT_EQ(IniReadValue(folder + QStringLiteral("/missing.ini"), "Info", "Name"), std::nullopt);
    EXPECT_EQ(IniReadValue(folder, "Info", "Name"), std::nullopt) << "a folder is no file";
}

// An empty file is readable, so the result is present but empty.
TEST(IniReadValue, EmptyFileIsReadNotFailed)
{
    TestDirs dirs;
    const QString path = dirs.writeFile(QStringLiteral("empty.ini"), QByteArray());
    EXPECT_EQ(IniReadValue(path, "Info", "Name"), std::optional<QString>(QString()));
}

// Rewriting the file between calls changes the result, so no earlier read is reused.
TEST(IniReadValue, ReadsFileAfreshOnEveryCall)
{
    TestDirs dirs;
    const QString path = dirs.writeFile(QStringLiteral("a.ini"), "[Info]\r\nName=1\r\n");
    ASSERT_EQ(IniReadValue(path, "Info", "Name"), std::optional<QString>("1"));
    dirs.writeFile(QStringLiteral("a.ini"), "[Info]\r\nName=2\r\n");
    EXPECT_EQ(IniReadValue(path, "Info", "Name"), std::optional<QString>("2"));
}

} // namespace
