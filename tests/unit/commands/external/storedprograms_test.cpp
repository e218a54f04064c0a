// The stored lists of outside programs: the external tools of "\EXE" and the
// mail programs the desktop reports.

#include "brivane/commands/external/externaltools.h"
#include "brivane/commands/external/mailprograms.h"
#include "brivane/settings/settingsnames.h"
#include "tests/unit/settings/storefixture.h"

namespace {

// Adds a helper that writes one tool as the pair EXEName<i> and EXEPath<i> under the "\EXE" key of
// the fixture's store.
class StoredProgramsTest : public StoreFixture
{
protected:
    void tool(int i, const QString &name, const QString &path)
    {
        store.WriteText(Settings::ExeKey, QStringLiteral("EXEName%1").arg(i), name);
        store.WriteText(Settings::ExeKey, QStringLiteral("EXEPath%1").arg(i), path);
    }
};

TEST_F(StoredProgramsTest, ToolsRunToTheFirstMissingNameAndKeepEmptyOnes)
{
    store.CreateKey(Settings::ExeKey);
    // If the key exists but holds no tools, the list is empty.
    EXPECT_EQ(ExternalTools::names(store), QStringList());
    tool(0, QStringLiteral("Editor"), QStringLiteral("\"/usr/bin/ed\" -p x"));
    tool(1, QStringLiteral("-"), QString());
    tool(2, QString(), QStringLiteral("/bin/true"));
    // Index 3 is left out, so this entry is never reached.
    tool(4, QStringLiteral("Past the gap"), QStringLiteral("/bin/false"));
    // Listing stops at the first index with no name, here 3. An empty name at index 2 is still
    // listed, and "-" is kept as written.
    EXPECT_EQ(ExternalTools::names(store),
              (QStringList{QStringLiteral("Editor"), QStringLiteral("-"), QString()}));
    // Menu entries count from 1.
    EXPECT_EQ(ExternalTools::commandLine(store, 1), "\"/usr/bin/ed\" -p x");
    // With the 1-based count, entry 3 reads index 2. Entry 4 lies past the list and entry 0 comes
    // before it, so both give kFailureMarker.
    EXPECT_EQ(ExternalTools::commandLine(store, 3), "/bin/true");
    EXPECT_EQ(ExternalTools::commandLine(store, 4), kFailureMarker);
    EXPECT_EQ(ExternalTools::commandLine(store, 0), kFailureMarker);
}

TEST_F(StoredProgramsTest, MailProgramsReplaceTheStoredListAndNameTheDefault)
{
    // A program that has left the desktop since the last start.
    store.CreateKey(MailPrograms::kClientsKey + QStringLiteral("\\Gone\\shell\\open\\command"));
    // fill rewrites the list from the handlers passed in, so the "Gone" key made above disappears.
    // The backslash in a name becomes "/", since the store uses "\" to separate key levels, as the
    // path above shows.
    MailPrograms::fill(
        store,
        {{QStringLiteral("a.desktop"), QStringLiteral("A Mail"), QStringLiteral("amail")},
         {QStringLiteral("b.desktop"), QStringLiteral("Back\\Slash"),
          QStringLiteral("\"/opt/b mail/b\" --compose")}},
        QStringLiteral("b.desktop"));
    EXPECT_EQ(MailPrograms::names(store),
              (QStringList{QStringLiteral("A Mail"), QStringLiteral("Back/Slash")}));
    // Programs are found by name without regard to case.
    EXPECT_EQ(MailPrograms::commandLine(store, QStringLiteral("a mail")), "amail");
    EXPECT_EQ(MailPrograms::commandLine(store, QStringLiteral("Gone")), kFailureMarker);
    // The default is the program whose desktop id matches the third argument of fill.
    EXPECT_EQ(MailPrograms::defaultCommandLine(store), "\"/opt/b mail/b\" --compose");

    // Without the desktop's choice the first program is the default; without
    // programs there is none.
    MailPrograms::fill(
        store, {{QStringLiteral("a.desktop"), QStringLiteral("A Mail"), QStringLiteral("amail")}},
        QString());
    EXPECT_EQ(MailPrograms::defaultCommandLine(store), "amail");
    MailPrograms::fill(store, {}, QString());
    EXPECT_EQ(MailPrograms::names(store), QStringList());
    EXPECT_EQ(MailPrograms::defaultCommandLine(store), kFailureMarker);
}

TEST_F(StoredProgramsTest, AtMostElevenMailProgramsAreListed)
{
    // 14 handlers are offered, but only the first kMostPrograms are kept, in order, so the last
    // name is "Mail 10", index 10 of 0 to 10.
    QList<MailtoHandler> handlers;
    for (int i = 0; i < 14; ++i)
        handlers.append({QStringLiteral("m%1.desktop").arg(i), QStringLiteral("Mail %1").arg(i),
                         QStringLiteral("m%1").arg(i)});
    MailPrograms::fill(store, handlers, QString());
    const QStringList names = MailPrograms::names(store);
    ASSERT_EQ(names.size(), MailPrograms::kMostPrograms);
    EXPECT_EQ(names.last(), "Mail 10");
}

TEST(MailPrograms, OnlyTheWebMailNameOpensTheInbox)
{
    // The match ignores case but covers the whole name, so a longer name containing it fails.
    EXPECT_TRUE(MailPrograms::isWebMail(QStringLiteral("Hotmail")));
    EXPECT_TRUE(MailPrograms::isWebMail(QStringLiteral("HOTMAIL")));
    EXPECT_FALSE(MailPrograms::isWebMail(QStringLiteral("Hotmail Client")));
}

} // namespace
