/*
 * Checks IniWriteValue, which sets one key in one section by writing the whole file anew. The
 * table fixes where the entry goes. The first matching entry in the first section of that name is
 * replaced, and section and key are compared with spaces trimmed but tabs kept. A new entry goes
 * before the next header or empty line, or at the end of the file. Line ends come out as CRLF and
 * values as UTF-8. The file tests show three more things: a new file replaces the old one, its
 * permissions are kept, and a failed replacement leaves the file as it was, with no leftovers.
 */
#include "common/ini/setini.h"
#include "tests/support/testdirs.h"
#include "tests/unit/ini/initestsupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The "<unreadable>" marker keeps a file that cannot be opened from looking like an empty file in
// a failure message.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct WriteCase
{
    const char *name;
    QByteArray content;
    QString section;
    QString key;
    QString value;
    // The whole file after the write, byte for byte, line ends included.
    QByteArray expected;

    friend void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.name; }
};

// In "TrimsSpacesOnly", "\tU0=a" does not match key U0 because only spaces are trimmed. U0=x is
// therefore added at the end of the section and the tab line stays. In
// "MissingSectionRewritesWithCrLf" nothing is added, yet the lone LF and CR come back as CRLF.
const WriteCase writeCases[] = {
    {"ReplacesEntry", "[URL]\r\nU0=a\r\nU1=b\r\nU2=c\r\n", "URL", "U1", "x",
     "[URL]\r\nU0=a\r\nU1=x\r\nU2=c\r\n"},
    {"ReplacesFirstOfTwoEntries", "[URL]\r\nU0=a\r\nU0=b\r\n", "URL", "U0", "x",
     "[URL]\r\nU0=x\r\nU0=b\r\n"},
    {"ComparesTrimmedSectionAndKey", "  [URL]  \r\n U0 =a\r\n", " URL ", "U0 ", "x",
     "  [URL]  \r\nU0 =x\r\n"},
    {"TrimsSpacesOnly", "[URL]\r\n\tU0=a\r\n", "URL", "U0", "x", "[URL]\r\n\tU0=a\r\nU0=x\r\n"},
    {"ValueHoldingKeyIsLeftAlone", "[URL]\r\nU1=U0\r\n", "URL", "U0", "x",
     "[URL]\r\nU1=U0\r\nU0=x\r\n"},
    {"InsertsBeforeNextSection", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "A", "y", "3",
     "[A]\r\nx=1\r\ny=3\r\n[B]\r\ny=2\r\n"},
    {"InsertsBeforeEmptyLine", "[A]\r\nx=1\r\n\r\ny=2\r\n", "A", "y", "3",
     "[A]\r\nx=1\r\ny=3\r\n\r\ny=2\r\n"},
    {"AppendsAtEndOfFile", "[A]\r\nx=1", "A", "y", "3", "[A]\r\nx=1\r\ny=3\r\n"},
    {"HeaderOnLastLine", "[A]", "A", "y", "3", "[A]\r\ny=3\r\n"},
    {"OnlyFirstSectionOfName", "[A]\r\nx=1\r\n[A]\r\ny=2\r\n", "A", "y", "3",
     "[A]\r\nx=1\r\ny=3\r\n[A]\r\ny=2\r\n"},
    {"MissingSectionRewritesWithCrLf", "[A]\nx=1\ry=2\r\n\n", "B", "x", "3",
     "[A]\r\nx=1\r\ny=2\r\n\r\n"},
    {"EmptyFileStaysEmpty", "", "A", "x", "1", ""},
    {"WritesUtf8", "[A]\r\n", "A", "x", QStringLiteral(u"Gr\u00f6\u00dfe"),
     "[A]\r\nx=Gr\xc3\xb6\xc3\x9f"
     "e\r\n"},
};

class IniWriteValueCases : public testing::TestWithParam<WriteCase>
{
protected:
    TestDirs dirs;
};

TEST_P(IniWriteValueCases, RewritesFile)
{
    const WriteCase &c = GetParam();
    const QString path = dirs.writeFile(QStringLiteral("Grp/test.nrp"), c.content);
    // ASSERT stops the test at once, so a failed write is not also reported as wrong content.
    ASSERT_TRUE(IniWriteValue(path, c.section, c.key, c.value));
    EXPECT_EQ(contentOf(path), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Ini, IniWriteValueCases, testing::ValuesIn(writeCases), CaseName());

class IniWriteValueFile : public testing::Test
{
protected:
    QStringList filesIn(const QString &folder) const
    {
        // Hidden and System entries are listed too, so a leftover temporary file with a dot name
        // or of a special kind still shows up.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    TestDirs dirs;
    // The content every file test starts from; the expected results add to it or compare against
    // it.
    const QByteArray original = "[URL]\r\nU0=a\r\n";
};

TEST_F(IniWriteValueFile, MissingSourceFailsAndWritesNothing)
{
    const QString folder = dirs.root() + QStringLiteral("/Grp");
    QDir().mkpath(folder);
    // A missing source gives false, and the folder check below shows that no file was made in its
    // place.
    EXPECT_FALSE(IniWriteValue(folder + QStringLiteral("/missing.nrp"), "URL", "U0", "a"));
    EXPECT_TRUE(filesIn(folder).isEmpty()) << filesIn(folder).join(' ').toStdString();
}

TEST_F(IniWriteValueFile, ReplacesFileInsteadOfWritingIntoIt)
{
    const QString path = dirs.writeFile(QStringLiteral("Grp/g.nrp"), original);
    const QString otherName = dirs.root() + QStringLiteral("/Grp/link.nrp");
    // A hard link gives the same file a second name. If the write went into the file itself, both
    // names would show the new content.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(otherName).constData()),
              0);
    ASSERT_TRUE(IniWriteValue(path, "URL", "U1", "b"));
    EXPECT_EQ(contentOf(path), original + "U1=b\r\n");
    // A hard link to the old file keeps the old content: the new content went
    // into a new file that was then put in place, never into the old one.
    EXPECT_EQ(contentOf(otherName), original);
    EXPECT_EQ(filesIn(dirs.root() + QStringLiteral("/Grp")), QStringList({"g.nrp", "link.nrp"}))
        << "no temporary file is left behind";
    // A temporary name in the current working folder is checked too, not only one beside the file.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("xj.tmp"))));
}

TEST_F(IniWriteValueFile, KeepsPermissions)
{
    const QString path = dirs.writeFile(QStringLiteral("Grp/g.nrp"), original);
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    ASSERT_TRUE(IniWriteValue(path, "URL", "U1", "b"));
    // The user bits are masked out because they depend on who runs the test. Only the owner, group
    // and other flags are compared.
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
}

TEST_F(IniWriteValueFile, FailedReplacementLeavesFileIntact)
{
    // The longest name the file system takes: the new content can be written,
    // but it cannot be given a temporary name beside the file to be put in
    // place from. This fails for every user, root included.
    const QString name = QString(255 - 4, QLatin1Char('g')) + QStringLiteral(".nrp");
    const QString path = dirs.writeFile(QStringLiteral("Grp/") + name, original);
    ASSERT_EQ(contentOf(path), original);
    EXPECT_FALSE(IniWriteValue(path, "URL", "U1", "b"));
    EXPECT_EQ(contentOf(path), original);
    // Only the original file is left, so nothing from the failed attempt stays behind.
    EXPECT_EQ(filesIn(dirs.root() + QStringLiteral("/Grp")), QStringList({name}));
}

} // namespace
