// Quick save's names and the View menu's marks: rules without a window.

#include "brivane/commands/quicksavename.h"
#include "brivane/commands/viewmenumarks.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// One naming case: a page title, the file names already in the folder and the file name quick save
// is expected to choose.
struct NameCase
{
    const char *name;
    QString title;
    QStringList taken; // names already in the folder
    QString expected;
};

void PrintTo(const NameCase &c, std::ostream *out)
{
    *out << c.name;
}

class QuickSavePathTest : public ::testing::TestWithParam<NameCase>
{
};

// The taken names are stored as full paths because the predicate given to path() receives the
// folder joined to a candidate name.
TEST_P(QuickSavePathTest, ReplacesUnsafeCharactersAndNumbersTakenNames)
{
    const NameCase &c = GetParam();
    const QString folder = QStringLiteral("/q/");
    QSet<QString> taken;
    for (const QString &name : c.taken)
        taken.insert(folder + name);
    // fileName() turns the title into a file name ending in .htm. path() then asks the predicate
    // whether each candidate exists and numbers the name until it finds one that is free.
    EXPECT_EQ(QuickSaveName::path(folder, QuickSaveName::fileName(c.title),
                                  [&](const QString &path) { return taken.contains(path); }),
              folder + c.expected);
}

// numbered(255) gives 256 names: Page.htm followed by Page1.htm through Page255.htm.
QStringList numbered(int last)
{
    QStringList names{QStringLiteral("Page.htm")};
    for (int i = 1; i <= last; ++i)
        names << QStringLiteral("Page%1.htm").arg(i);
    return names;
}

// Worked cases: "a/b" becomes a_b.htm, then a_b1.htm and a_b2.htm as those are taken. An empty
// title gives ".htm" and then "1.htm". With Page3 taken but Page2 free, Page2 is chosen, which is
// the first gap and not one past the highest. With every number up to 255 taken, Page255.htm is
// returned even though it exists.
INSTANTIATE_TEST_SUITE_P(
    Names, QuickSavePathTest,
    ::testing::Values(
        NameCase{"SlashColonQuestionMark", QStringLiteral("a/b:c?d"), {}, "a_b_c_d.htm"},
        NameCase{"EveryReservedCharacter", QStringLiteral(R"(:\/*?"<>|)"), {}, "_________.htm"},
        NameCase{"SecondSaveGetsOne", QStringLiteral("a/b"), {"a_b.htm"}, "a_b1.htm"},
        NameCase{"ThirdSaveGetsTwo", QStringLiteral("a/b"), {"a_b.htm", "a_b1.htm"}, "a_b2.htm"},
        NameCase{"EmptyTitle", QString(), {}, ".htm"},
        NameCase{"EmptyTitleAgain", QString(), {".htm"}, "1.htm"},
        NameCase{"AllNumbersTakenReplacesTheLast", QStringLiteral("Page"), numbered(255),
                 "Page255.htm"},
        NameCase{"FirstFreeNumberIsTaken",
                 QStringLiteral("Page"),
                 {"Page.htm", "Page1.htm", "Page3.htm"},
                 "Page2.htm"}),
    [](const auto &each) { return std::string(each.param.name); });

// The title is 300 characters of three UTF-8 bytes each, 900 bytes in all. fileName() must cut it
// so that even the longest numbered form still fits in 255 bytes, but not cut so much that it
// falls to 240 bytes or fewer.
TEST(QuickSaveName, LongTitleIsCutSoThatEveryNumberedNameFitsTheFileSystem)
{
    const QString name = QuickSaveName::fileName(QString(300, QChar(0x4e2d))); // 3 bytes each
    EXPECT_TRUE(name.endsWith(QLatin1String(".htm")));
    // chopped(4) removes ".htm", and "255.htm" appends the largest number path() ever adds.
    const QString numbered = name.chopped(4) + QStringLiteral("255.htm");
    EXPECT_LE(numbered.toUtf8().size(), 255);
    EXPECT_GT(numbered.toUtf8().size(), 240);
}

TEST(QuickSaveName, FolderGetsItsSeparatorAndListShowsNamesWithoutSuffix)
{
    // folder() adds a trailing '/' only when it is missing, so calling it twice changes nothing.
    EXPECT_EQ(QuickSaveName::folder(QStringLiteral("/a/QuickSave")),
              QStringLiteral("/a/QuickSave/"));
    EXPECT_EQ(QuickSaveName::folder(QStringLiteral("/a/QuickSave/")),
              QStringLiteral("/a/QuickSave/"));
    // captions() drops the four-character suffix whatever it is, so notes.txt becomes "notes".
    // "ab", which is shorter than any suffix, gives an empty caption.
    EXPECT_EQ(QuickSaveName::captions(
                  {QStringLiteral("Page.htm"), QStringLiteral("notes.txt"), QStringLiteral("ab")}),
              (QStringList{QStringLiteral("Page"), QStringLiteral("notes"), QString()}));
    EXPECT_EQ(QuickSaveName::pathForCaption(QStringLiteral("/q/"), QStringLiteral("notes")),
              QStringLiteral("/q/notes.htm"))
        << "a text file is looked for with .htm, as a saved page would be";
}

// One page's report: the text size level (an empty QVariant when none is reported), the charset
// name, and the marks expected. nullopt means that group gets no mark.
struct MarkCase
{
    const char *name;
    QVariant level;
    QString charset;
    std::optional<int> textSizeLevel;
    std::optional<int> encodingIndex;
};

void PrintTo(const MarkCase &c, std::ostream *out)
{
    *out << c.name;
}

class ViewMenuMarksTest : public ::testing::TestWithParam<MarkCase>
{
};

// viewMenuMarks() marks a level only when it is within 0 to 4, and marks an encoding only when the
// reported charset matches a known reported name exactly.
TEST_P(ViewMenuMarksTest, MarkTheLevelAndTheEncodingReportedExactly)
{
    const MarkCase &c = GetParam();
    const ViewMenuMarks marks = viewMenuMarks(c.level, c.charset);
    EXPECT_EQ(marks.textSizeLevel, c.textSizeLevel);
    EXPECT_EQ(marks.encodingIndex, c.encodingIndex);
}

// Matching is exact and case-sensitive: "shift_jis" marks index 3, while "Shift_JIS" marks
// nothing. Some reported names differ from the values written back: "euc-jp" marks index 4
// although its set value is "x-euc-jp", and "ks_c_5601-1987" marks index 8 while "ks_c_5601" marks
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Pages, ViewMenuMarksTest,
    ::testing::Values(
        MarkCase{"SmallestAndWestern", 0, QStringLiteral("windows-1252"), 0, 0},
        MarkCase{"LargestAndBig5", 4, QStringLiteral("big5"), 4, 7},
        MarkCase{"NoLevelKeepsTheMarks", QVariant(), QStringLiteral("shift_jis"), std::nullopt, 3},
        MarkCase{"LevelOutOfRange", 5, QStringLiteral("euc-jp"), std::nullopt, 4},
        MarkCase{"EucIsReportedWithoutX", 2, QStringLiteral("x-euc-jp"), 2, std::nullopt},
        MarkCase{"KoreanReportedName", 1, QStringLiteral("ks_c_5601-1987"), 1, 8},
        MarkCase{"KoreanSetValueIsNotReported", 1, QStringLiteral("ks_c_5601"), 1, std::nullopt},
        MarkCase{"LetterCaseCounts", 2, QStringLiteral("Shift_JIS"), 2, std::nullopt},
        MarkCase{"Utf8MarksNothing", 2, QStringLiteral("utf-8"), 2, std::nullopt}),
    [](const auto &each) { return std::string(each.param.name); });

// The nine set values are the names written back to the page, in menu order. Any index outside 0
// to 8 gives nullopt.
TEST(PageEncodings, SetValuesAreTheTablesAndOutOfRangeHasNone)
{
    const QStringList expected{"windows-1252", "iso-8859-1", "iso-8859-2", "shift_jis", "x-euc-jp",
                               "gb2312",       "HZ-GB-2312", "big5",       "ks_c_5601"};
    ASSERT_EQ(PageEncodings::table().size(), 9u);
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(PageEncodings::setValue(i), expected.at(i)) << i;
    EXPECT_EQ(PageEncodings::setValue(-1), std::nullopt);
    EXPECT_EQ(PageEncodings::setValue(9), std::nullopt);
}

// stepped() clamps to the levels 0 to 4. A page with no level starts from 2, so stepping up by 1
// gives 3.
TEST(TextSizes, StepsStayWithinTheFiveLevels)
{
    EXPECT_EQ(TextSizes::stepped(4, 1), 4);
    EXPECT_EQ(TextSizes::stepped(0, -1), 0);
    EXPECT_EQ(TextSizes::stepped(1, 1), 2);
    EXPECT_EQ(TextSizes::stepped(std::nullopt, 1), 3) << "a page at no level steps from the middle";
}

} // namespace
