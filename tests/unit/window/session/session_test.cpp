// The page list kept for reopening, and group files as the command line and
// the hand-over open them.

#include "brivane/collections/groupfile.h"
#include "brivane/window/session/pagelist.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdirs.h"

#include <gtest/gtest.h>

TEST(PageList, BuildsEveryAddressWithItsSeparator)
{
    // An empty input list builds an empty string; an empty address is written as about:blank, and
    // every entry, the last one included, is followed by ";".
    EXPECT_EQ(PageList::build({}), QString());
    EXPECT_EQ(PageList::build({QStringLiteral("http://a.test/"), QString()}),
              QStringLiteral("http://a.test/;about:blank;"));
}

// The name becomes the generated test name through the lambda passed to the instantiation, and
// PrintTo prints only the name.
struct ReopenCase
{
    const char *name;
    const char *list;
    QStringList expected;
};

void PrintTo(const ReopenCase &reopenCase, std::ostream *out)
{
    *out << reopenCase.name;
}

class PageListReopen : public ::testing::TestWithParam<ReopenCase>
{
};

TEST_P(PageListReopen, KeepsOnlyRealAddressesUpToTheLastSeparator)
{
    EXPECT_EQ(PageList::reopenable(QString::fromUtf8(GetParam().list)), GetParam().expected);
}

// A whole list of eight characters yields nothing, while a nine-character entry is kept, and the
// short "http:/" part in the middle is dropped. Text after the last ";" is not a part. In the list
// written before the escape, "%3B" decodes back to ";" but "%25" stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageListReopen,
    ::testing::Values(
        ReopenCase{"Empty", "", {}}, ReopenCase{"EightCharactersGiveNothing", "a.test/;", {}},
        ReopenCase{"ShortMiddlePartIsSkipped",
                   "http://one.test/;http:/;http://three.test/;",
                   {QStringLiteral("http://one.test/"), QStringLiteral("http://three.test/")}},
        ReopenCase{"NineCharactersAreKept", "123456789;", {QStringLiteral("123456789")}},
        ReopenCase{"BlankTabsAreNotReopened",
                   "about:blank;http://x.test/;",
                   {QStringLiteral("about:blank"), QStringLiteral("http://x.test/")}},
        ReopenCase{
            "ListWrittenBeforeTheEscape",
            "http://one.test/q=100%25;http://two.test/a%3Bb;",
            {QStringLiteral("http://one.test/q=100%25"), QStringLiteral("http://two.test/a;b")}},
        ReopenCase{"TextAfterLastSeparatorIsNoPart",
                   "http://one.test/;http://two.test/",
                   {QStringLiteral("http://one.test/")}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Three hundred parts are offered, but only the first 255 come back, so the last one kept is h254.
TEST(PageListReopenLimit, ReadsAtMost255Parts)
{
    QString list;
    for (int i = 0; i < 300; ++i)
        list += QStringLiteral("http://h%1.test/;").arg(i);
    const QStringList kept = PageList::reopenable(list);
    ASSERT_EQ(kept.size(), 255);
    EXPECT_EQ(kept.last(), QStringLiteral("http://h254.test/"));
}

// Every address comes back whole and unchanged, with its neighbours, whatever
// ";" or "%" it holds.
TEST(PageListRoundTrip, EveryAddressComesBackAsItWas)
{
    // These mix literal ";" with "%3B" in both letter cases and with already-escaped percent
    // signs, which the old-list case shows reopenable would otherwise turn into ";". The next
    // address checks that the neighbour is not swallowed, and a failure prints the built list.
    const QStringList addresses{
        QStringLiteral("http://a.test/semi;v=1"),
        QStringLiteral("http://a.test/;;x;"),
        QStringLiteral("http://a.test/q=a%3Bb"),
        QStringLiteral("http://a.test/q=a%3bb"),
        QStringLiteral("http://a.test/q=a%253B%25253b"),
        QStringLiteral("http://a.test/q=100%25&r=%2"),
        QStringLiteral("http://a.test/%;3B%25;"),
        QStringLiteral("http://a.test/%"),
    };
    for (const QString &address : addresses) {
        const QString next = QStringLiteral("http://next.test/");
        const QString list = PageList::build({address, next});
        EXPECT_EQ(PageList::reopenable(list), (QStringList{address, next})) << list.toStdString();
    }
}

TEST(PageListRoundTrip, WritesSemicolonsEscapedAndLeavesOtherAddressesAlone)
{
    // Only the ";" inside an address is escaped, as "%3B"; other percent sequences such as "%26"
    // are written unchanged.
    EXPECT_EQ(PageList::build({QStringLiteral("http://a.test/semi;v=1"),
                               QStringLiteral("http://a.test/R%26D")}),
              QStringLiteral("http://a.test/semi%3Bv=1;http://a.test/R%26D;"));
}

TEST(GroupFile, RecognisesItsEndingInAnyCase)
{
    // The ".nrp" ending is compared without regard to case and must end the path, so a host name
    // that merely contains "nrp" is not a group file.
    EXPECT_TRUE(GroupFile::isGroupFile(QStringLiteral("/home/u/Grp/News.Nrp")));
    EXPECT_TRUE(GroupFile::isGroupFile(QStringLiteral("x.NRP")));
    EXPECT_FALSE(GroupFile::isGroupFile(QStringLiteral("http://nrp.test/")));
}

TEST(GroupFile, EntriesStopAtFirstGap)
{
    TestDirs dirs;
    // U2 is absent, so U3 is never read even though it is present. Lines end in CRLF, as the file
    // format is written.
    const QString path =
        dirs.writeFile(QStringLiteral("g.nrp"),
                       "[URL]\r\nU0=http://a.test/\r\nU1=http://b.test/\r\nU3=http://d.test/\r\n");
    EXPECT_EQ(GroupFile::entries(path),
              (QStringList{QStringLiteral("http://a.test/"), QStringLiteral("http://b.test/")}));
    // A file that does not exist gives an empty list rather than an error.
    EXPECT_TRUE(GroupFile::entries(dirs.root() + QStringLiteral("/missing.nrp")).isEmpty());
}
