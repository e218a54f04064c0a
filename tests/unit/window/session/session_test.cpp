// The page list kept for reopening, and group files as the command line and
// the hand-over open them.

#include "brivane/collections/groupfile.h"
#include "brivane/window/session/pagelist.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdirs.h"

#include <gtest/gtest.h>

TEST(PageList, BuildsEveryAddressWithItsSeparator)
{
    EXPECT_EQ(PageList::build({}), QString());
    EXPECT_EQ(PageList::build({QStringLiteral("http://a.test/"), QString()}),
              QStringLiteral("http://a.test/;about:blank;"));
}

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
        ReopenCase{"TextAfterLastSeparatorIsNoPart",
                   "http://one.test/;http://two.test/",
                   {QStringLiteral("http://one.test/")}}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(PageListReopenLimit, ReadsAtMost255Parts)
{
    QString list;
    for (int i = 0; i < 300; ++i)
        list += QStringLiteral("http://h%1.test/;").arg(i);
    const QStringList kept = PageList::reopenable(list);
    ASSERT_EQ(kept.size(), 255);
    EXPECT_EQ(kept.last(), QStringLiteral("http://h254.test/"));
}

TEST(GroupFile, RecognisesItsEndingInAnyCase)
{
    EXPECT_TRUE(GroupFile::isGroupFile(QStringLiteral("/home/u/Grp/News.Nrp")));
    EXPECT_TRUE(GroupFile::isGroupFile(QStringLiteral("x.NRP")));
    EXPECT_FALSE(GroupFile::isGroupFile(QStringLiteral("http://nrp.test/")));
}

TEST(GroupFile, EntriesStopAtFirstGap)
{
    TestDirs dirs;
    const QString path =
        dirs.writeFile(QStringLiteral("g.nrp"),
                       "[URL]\r\nU0=http://a.test/\r\nU1=http://b.test/\r\nU3=http://d.test/\r\n");
    EXPECT_EQ(GroupFile::entries(path),
              (QStringList{QStringLiteral("http://a.test/"), QStringLiteral("http://b.test/")}));
    EXPECT_TRUE(GroupFile::entries(dirs.root() + QStringLiteral("/missing.nrp")).isEmpty());
}
