/*
 * Checks StringTable, which reads the entry lines of the [String] section of the active language
 * file on the first lookup. It answers key-to-text lookups and text-to-key lookups from them.
 * Setting a path on its own keeps the entries already loaded; clearLoaded makes the next lookup
 * read the active file. The tests fix which lines count as entries. They also fix how a missing
 * file, a file without a [String] section and an empty section behave, and that the first entry of
 * a key and the first key of a text win, even in a file near its size limit.
 */
#include "common/ini/stringtable.h"
#include "tests/support/testdirs.h"
#include "tests/unit/ini/initestsupport.h"

#include <gtest/gtest.h>

namespace {

class StringTableTest : public testing::Test
{
protected:
    // Writes the file under Language/ in the test folder and returns its path, ready for
    // setActiveLanguageFile.
    QString language(const QString &name, const QByteArray &content)
    {
        return dirs.writeFile(QStringLiteral("Language/") + name, content);
    }
    // What the language set-up does on a change of language.
    void switchTo(const QString &path)
    {
        table.setActiveLanguageFile(path);
        table.clearLoaded();
    }

    TestDirs dirs;
    // Each test starts with a fresh table that has no active file and nothing loaded.
    StringTable table;
};

TEST_F(StringTableTest, LoadsEntryLinesOfStringSectionOnFirstLookup)
{
    // Entries are only the lines of [String] up to its first empty line. The [Info] line, "no
    // equals here" and the empty-keyed "=Leading" are left out, and so is Late, which follows the
    // empty line.
    table.setActiveLanguageFile(language(QStringLiteral("de.ini"), "[Info]\r\n&File=nope\r\n"
                                                                   "[String]\r\n"
                                                                   "&File=&Datei\r\n"
                                                                   "no equals here\r\n"
                                                                   "=Leading\r\n"
                                                                   "Open=\xc3\x96"
                                                                   "ffnen\r\n"
                                                                   "Open=Second\r\n"
                                                                   "Save=a=b\r\n"
                                                                   "\r\n"
                                                                   "Late=Outside\r\n"));
    // Setting the file reads nothing; the entries stay empty until a lookup.
    EXPECT_TRUE(table.entries().isEmpty());
    EXPECT_EQ(table.StringTableLookup("&File"), "&Datei");
    EXPECT_TRUE(table.isLoaded());
    EXPECT_EQ(table.entries(), QStringList({"&File=&Datei", QStringLiteral(u"Open=\u00d6ffnen"),
                                            "Open=Second", "Save=a=b"}));
    // Open has two entries and the first one answers; the UTF-8 bytes in the file come back as Ö.
    EXPECT_EQ(table.StringTableLookup("Open"), QStringLiteral(u"\u00d6ffnen"));
    EXPECT_EQ(table.StringTableLookup("Save"), "a=b");
    EXPECT_EQ(table.StringTableLookup("Late"), "");
    // Keys are compared by exact case, so "&file" finds nothing.
    EXPECT_EQ(table.StringTableLookup("&file"), "");
}

TEST_F(StringTableTest, KeyOfWorksOnEntriesAsLastLoaded)
{
    table.setActiveLanguageFile(
        language(QStringLiteral("de.ini"), "[String]\r\nEmpty=\r\n&File=&Datei\r\nNew=&Datei\r\n"));
    EXPECT_EQ(table.StringTableKeyOf("&Datei"), "") << "never loads the table itself";

    table.StringTableLookup("&File");
    EXPECT_EQ(table.StringTableKeyOf("&Datei"), "&File");
    EXPECT_EQ(table.StringTableKeyOf(""), "") << "an empty text has no key, though Empty= matches";
    EXPECT_EQ(table.StringTableKeyOf("&datei"), "");

    // Reverting to English happens before the new language is loaded.
    switchTo(language(QStringLiteral("fr.ini"), "[String]\r\n&File=&Fichier\r\n"));
    // clearLoaded does not empty the entries, so the reverse lookup still answers from the German
    // table until the French file is loaded.
    EXPECT_EQ(table.StringTableKeyOf("&Datei"), "&File");
    EXPECT_EQ(table.StringTableLookup("&File"), "&Fichier");
    // The lookup loaded fr.ini and replaced the German entries, so "&Datei" has no key now.
    EXPECT_EQ(table.StringTableKeyOf("&Datei"), "");
}

TEST_F(StringTableTest, SettingThePathAloneKeepsTheLoadedEntries)
{
    table.setActiveLanguageFile(language(QStringLiteral("de.ini"), "[String]\r\nA=de\r\n"));
    ASSERT_EQ(table.StringTableLookup("A"), "de");
    table.setActiveLanguageFile(language(QStringLiteral("fr.ini"), "[String]\r\nA=fr\r\n"));
    // The path changed but nothing was cleared, so the German entries still answer.
    EXPECT_EQ(table.StringTableLookup("A"), "de");
    table.clearLoaded();
    EXPECT_EQ(table.StringTableLookup("A"), "fr");
}

TEST_F(StringTableTest, EmptyStringSectionEmptiesTheTable)
{
    switchTo(language(QStringLiteral("de.ini"), "[String]\r\nA=de\r\n"));
    ASSERT_EQ(table.StringTableLookup("A"), "de");

    switchTo(
        language(QStringLiteral("empty.ini"), "[Info]\r\nName=Empty\r\n[String]\r\n\r\nA=x\r\n"));
    // The empty line right after the header ends the section at once, so A=x after it is not an
    // entry.
    EXPECT_EQ(table.StringTableLookup("A"), "");
    // An empty section counts as loaded, unlike the missing file and the missing section in the
    // tests below.
    EXPECT_TRUE(table.isLoaded());
    EXPECT_TRUE(table.entries().isEmpty());
    // The load replaced the German entries with none, so the old text no longer finds a key.
    EXPECT_EQ(table.StringTableKeyOf("de"), "");
}

TEST_F(StringTableTest, MissingFileGivesEmptyEveryTimeAndStaysNotLoaded)
{
    switchTo(language(QStringLiteral("de.ini"), "[String]\r\nA=de\r\n"));
    ASSERT_EQ(table.StringTableLookup("A"), "de");

    const QString missing = dirs.root() + QStringLiteral("/Language/gone.ini");
    switchTo(missing);
    // The lookup is repeated to show that a failed read leaves the table not loaded each time and
    // does not stick.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(table.StringTableLookup("A"), "") << "call " << call;
        EXPECT_FALSE(table.isLoaded()) << "call " << call;
    }
    // The file appearing later is picked up because nothing was loaded.
    language(QStringLiteral("gone.ini"), "[String]\r\nA=back\r\n");
    EXPECT_EQ(table.StringTableLookup("A"), "back");
}

TEST_F(StringTableTest, FileWithoutStringSectionIsReadAgainOnEveryLookup)
{
    switchTo(language(QStringLiteral("de.ini"), "[String]\r\nA=de\r\n"));
    ASSERT_EQ(table.StringTableLookup("A"), "de");

    const QString path = language(QStringLiteral("fr.ini"), "[Info]\r\nName=fr\r\n");
    switchTo(path);
    EXPECT_EQ(table.StringTableLookup("A"), "");
    EXPECT_FALSE(table.isLoaded());
    EXPECT_EQ(table.StringTableKeyOf("de"), "A") << "old entries are only replaced by a load";

    language(QStringLiteral("fr.ini"), "[Info]\r\nName=fr\r\n[String]\r\nA=fr\r\n");
    // The file was never loaded, so this lookup reads it again and finds the new [String] section
    // without a switchTo.
    EXPECT_EQ(table.StringTableLookup("A"), "fr");
}

TEST_F(StringTableTest, AHugeTableAnswersEveryTextFromItsFirstEntry)
{
    // A language file near its 4 MiB limit: 234,000 entries of junk, then the
    // program's texts, some of them twice. The index answers as the file
    // reads: the first entry of a key, the first key of a value. (How fast a
    // window's worth of lookups is, bench_ini prints.)
    constexpr int kJunk = 234000;
    constexpr int kTexts = 2000;
    QByteArray file = "[String]\r\n";
    // Reserving space up front keeps the loop of appends from growing the buffer again and again.
    file.reserve(4 * 1000 * 1000);
    for (int line = 0; line < kJunk; ++line)
        file += "j" + QByteArray::number(line) + "=x\r\n";
    for (int text = 0; text < kTexts; ++text)
        file += "Text " + QByteArray::number(text) + "=T" + QByteArray::number(text) + "\r\n";
    // Adds a second Text 7 entry and a second key for the text T7. The loop below expects the
    // earlier entry to answer in both directions.
    file += "Text 7=later\r\nOther=T7\r\n";
    table.setActiveLanguageFile(language(QStringLiteral("huge.ini"), file));

    ASSERT_EQ(table.StringTableLookup(QStringLiteral("j0")), "x");
    // Every junk entry has the text x, so the reverse lookup must give the first of them, j0.
    EXPECT_EQ(table.StringTableKeyOf(QStringLiteral("x")), "j0");
    for (int text = 0; text < kTexts; ++text) {
        const QString number = QString::number(text);
        ASSERT_EQ(table.StringTableLookup(QStringLiteral("Text ") + number), "T" + number);
        ASSERT_EQ(table.StringTableKeyOf("T" + number), "Text " + number);
    }
}

} // namespace
