/*
 * Checks the exact and the loose INI value scans against one table of file contents. Each case is
 * written to a fresh file and looked up by section and key. The cases pin down the quirks of both
 * scans: nothing is trimmed, an empty line or a line without an equals sign joins the next key,
 * the scan runs on past its section, and a bracket inside a value can start a section name. Two
 * more tests cover a missing file and the hook that the loose scan calls for each character it
 * reads.
 */
#include "common/ini/setini.h"
#include "tests/support/testdirs.h"
#include "tests/unit/ini/initestsupport.h"

#include <gtest/gtest.h>

namespace {

// Each case gives what the exact scan and the loose scan find.
struct ScanCase
{
    // Shown by PrintTo in failure messages and used by CaseName as the test's name, so each name
    // must be unique and fit for a test name.
    const char *name;
    QByteArray content;
    QString section;
    QString key;
    // Expected results of the two scans; an empty text stands for "not found".
    QString exact;
    QString loose;

    friend void PrintTo(const ScanCase &c, std::ostream *os) { *os << c.name; }
};

// Three keys under one header with CRLF line ends, shared by the cases that need no quirk of their
// own.
const QByteArray group = "[URL]\r\nU0=http://a/\r\nU1=http://b/\r\nU2=http://c/\r\n";

// In "ShortcutFirstOfTwoMatchesWins" the loose scan stops at RL=first, because it also takes a key
// that lacks its first letter. The exact scan goes on to URL=second.
const ScanCase scanCases[] = {
    {"FirstKeyAfterHeader", group, "URL", "U0", "http://a/", "http://a/"},
    {"SecondKey", group, "URL", "U1", "http://b/", "http://b/"},
    {"LastKeyWithoutLineEnd", "[URL]\r\nU0=a\r\nU1=b", "URL", "U1", "b", "b"},
    {"MissingKey", group, "URL", "U3", "", ""},
    {"MissingSection", group, "Url", "U0", "", ""},
    {"EmptyLineJoinsNextKey", "[URL]\r\nU0=a\r\n\r\nU1=b\r\n", "URL", "U1", "", ""},
    {"LineWithoutEqualsJoinsNextKey", "[URL]\r\nU0=a\r\njunk\r\nU1=b\r\nU2=c\r\n", "URL", "U1", "",
     ""},
    {"KeyAfterJoinedLineMatchesAgain", "[URL]\r\nU0=a\r\njunk\r\nU1=b\r\nU2=c\r\n", "URL", "U2",
     "c", "c"},
    {"RunsPastEndOfSection", "[URL]\r\nU0=a\r\n[Other]\r\nX=1\r\nY=2\r\n", "URL", "Y", "2", "2"},
    {"NextHeaderJoinsItsFirstKey", "[URL]\r\nU0=a\r\n[Other]\r\nX=1\r\nY=2\r\n", "URL", "X", "",
     ""},
    {"NothingTrimmed", "[URL]\r\nU0 = a \r\n", "URL", "U0", "", ""},
    {"BlankKeptInKeyAndValue", "[URL]\r\nU0 = a \r\n", "URL", "U0 ", " a ", " a "},
    {"SecondEqualsBelongsToValue", "[URL]\r\nU0=a=b\r\n", "URL", "U0", "a=b", "a=b"},
    {"BracketInValueStartsName", "[A]\r\nv=x[URL]\r\nU0=a\r\n", "URL", "U0", "a", "a"},
    {"BracketInValueSwallowsHeader", "[A]\r\nv=[\r\n[URL]\r\nU0=a\r\n", "URL", "U0", "", ""},
    {"NotUtf8BytesBeforeSection", "\xff\xfe[URL]\r\nU0=\xc3(\r\n", "URL", "U0",
     QStringLiteral(u"\ufffd("), QStringLiteral(u"\ufffd(")},
    // After a one-character line end the skip after the header takes the
    // first character of the next line with it; the loose scan still matches.
    {"LoneCrFileLosesFirstKey", "[URL]\rU0=a\rU1=b\r", "URL", "U0", "", "a"},
    {"LoneCrFileLaterKeys", "[URL]\rU0=a\rU1=b\r", "URL", "U1", "b", "b"},
    {"LoneLfFileLosesFirstKey", "[URL]\nU0=a\nU1=b\n", "URL", "U0", "", "a"},
    {"LoneLfFileLaterKeys", "[URL]\nU0=a\nU1=b\n", "URL", "U1", "b", "b"},
    {"ShortcutUrl", "[InternetShortcut]\r\nURL=http://a/\r\n", "InternetShortcut", "URL",
     "http://a/", "http://a/"},
    {"ShortcutKeyWithoutFirstLetter", "[InternetShortcut]\r\nRL=http://a/\r\n", "InternetShortcut",
     "URL", "", "http://a/"},
    {"ShortcutWithLfLineEnds", "[InternetShortcut]\nURL=http://a/\n", "InternetShortcut", "URL", "",
     "http://a/"},
    {"ShortcutKeyWithoutTwoLetters", "[InternetShortcut]\r\nL=http://a/\r\n", "InternetShortcut",
     "URL", "", ""},
    {"ShortcutFirstOfTwoMatchesWins", "[InternetShortcut]\r\nRL=first\r\nURL=second\r\n",
     "InternetShortcut", "URL", "second", "first"},
};

// Each parameterised test gets its own TestDirs, so every case writes into a folder no other case
// uses.
class IniScanCases : public testing::TestWithParam<ScanCase>
{
protected:
    TestDirs dirs;
};

TEST_P(IniScanCases, FindsValue)
{
    const ScanCase &c = GetParam();
    const QString path = dirs.writeFile(QStringLiteral("Grp/test.nrp"), c.content);
    EXPECT_EQ(IniScanValue(path, c.section, c.key), c.exact);
    // Both scans read the same file, so a case that differs between the two columns shows what the
    // loose scan adds.
    EXPECT_EQ(IniScanValueLoose(path, c.section, c.key), c.loose);
}

// CaseName names each instance after the case's name field, for example
// Ini/IniScanCases.FindsValue/SecondKey.
INSTANTIATE_TEST_SUITE_P(Ini, IniScanCases, testing::ValuesIn(scanCases), CaseName());

TEST(IniScan, MissingFileGivesEmpty)
{
    TestDirs dirs;
    // The path is never written, so both scans must give an empty text for a file that does not
    // exist.
    const QString path = dirs.root() + QStringLiteral("/Grp/missing.nrp");
    EXPECT_EQ(IniScanValue(path, "URL", "U0"), "");
    EXPECT_EQ(IniScanValueLoose(path, "InternetShortcut", "URL"), "");
}

TEST(IniScan, HookRunsBeforeEveryCharacterRead)
{
    TestDirs dirs;
    const QByteArray content = "[S]\r\nk=v";
    const QString path = dirs.writeFile(QStringLiteral("a.url"), content);
    int calls = 0;
    // "[S]\r\nk=v" is 8 bytes. The key sits on the last line, so the scan reads every byte and
    // then one more read that meets the end of the file, which makes 9 hook calls.
    EXPECT_EQ(IniScanValueLoose(path, "S", "k", [&calls] { ++calls; }), "v");
    // Every character, and the read that meets the end of the file.
    EXPECT_EQ(calls, content.size() + 1);
}

} // namespace
