// The options dialog's lists in the store: at most 255 entries of each, a
// list written anew leaves no value of the old one behind, start-up items
// keep their kind in the value name, reading stops at the first gap, and the
// save is one transaction: a failure part way leaves the old lists whole.

#include "brivane/options/optionsdialog.h"
#include "brivane/options/optionslists.h"
#include "brivane/options/settingcontrols.h"
#include "brivane/settings/settingsnames.h"
#include "tests/unit/settings/storefixture.h"
#include "tests/unit/settings/storeholder.h"

namespace {

// Builds prefix followed by 0 to count-1; for example, numbered("/p", 3) gives /p0, /p1 and /p2.
QStringList numbered(const QString &prefix, int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries.append(prefix + QString::number(i));
    return entries;
}

class OptionsListsTest : public StoreFixture
{
protected:
    // The four keys the lists are stored under must exist before any list is written or read.
    void SetUp() override
    {
        for (const QString &key :
             {Settings::HomeKey, Settings::ExeKey, Settings::StartupKey, Settings::ProxyKey})
            store.CreateKey(key);
    }

    // Puts every list into a single batch and commits it, so the result is the commit's result,
    // which the transaction test expects to be false.
    bool save(const OptionsLists &lists)
    {
        SettingsStore::Batch batch(store);
        lists.addTo(batch);
        return store.Commit(batch);
    }
};

TEST_F(OptionsListsTest, StoresAtMost255EntriesOfEachList)
{
    OptionsLists lists;
    // 300 entries of each list, past the 255 limit, so the read back must be cut to the first 255.
    lists.homePages = numbered(QStringLiteral("http://h"), 300);
    for (const QString &name : numbered(QStringLiteral("tool"), 300))
        lists.tools.append({name, QStringLiteral("/bin/") + name});
    for (const QString &path : numbered(QStringLiteral("/p"), 300))
        lists.startup.append({path, StartupEntry::Kind::Program});
    lists.proxies = numbered(QStringLiteral("10.0.0.1:"), 300);
    ASSERT_TRUE(save(lists));

    const OptionsLists read = OptionsLists::read(store);
    EXPECT_EQ(read.homePages, lists.homePages.first(255));
    EXPECT_EQ(read.tools, lists.tools.first(255));
    EXPECT_EQ(read.startup, lists.startup.first(255));
    EXPECT_EQ(read.proxies, lists.proxies.first(255));
    EXPECT_EQ(valueNamesOf(store, Settings::HomeKey).size(), 255);
    // Each tool takes two values, its name and its path, so 255 tools give 510 value names.
    EXPECT_EQ(valueNamesOf(store, Settings::ExeKey).size(), 510);
    // No Home255 value is written, and reading a missing value gives kFailureMarker.
    EXPECT_EQ(store.ReadText(Settings::HomeKey, QStringLiteral("Home255")), kFailureMarker);
}

TEST_F(OptionsListsTest, AListWrittenAnewLeavesNoOldValueBehind)
{
    OptionsLists lists;
    lists.homePages = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    ASSERT_TRUE(save(lists));
    // Dropping the third page and saving again must remove Home2 instead of leaving it behind.
    lists.homePages.removeAt(2);
    ASSERT_TRUE(save(lists));

    EXPECT_EQ(valueNamesOf(store, Settings::HomeKey),
              (QStringList{QStringLiteral("Home0"), QStringLiteral("Home1")}));
}

TEST_F(OptionsListsTest, StartupItemsKeepTheirKindInTheValueName)
{
    OptionsLists lists;
    lists.startup = {{QStringLiteral("/usr/bin/prog"), StartupEntry::Kind::Program},
                     {QStringLiteral("/grp/news.nrp"), StartupEntry::Kind::Group}};
    ASSERT_TRUE(save(lists));

    // A program entry is stored as EXE<n> and a group as NRP<n>, where n is the position in the
    // list, so the result is EXE0 and then NRP1.
    EXPECT_EQ(valueNamesOf(store, Settings::StartupKey),
              (QStringList{QStringLiteral("EXE0"), QStringLiteral("NRP1")}));
    EXPECT_EQ(OptionsLists::read(store).startup, lists.startup);
}

// Home1 is empty, so only "a" is read. Start-up position 1 has an empty EXE1 but a filled NRP1, so
// NRP1 is read and reading goes on to position 2. That position has neither value, so EXE3 is
// never reached.
TEST_F(OptionsListsTest, ReadingStopsAtTheFirstMissingOrEmptyEntry)
{
    const auto put = [this](const QString &key, const char *name, const char *text) {
        store.WriteText(key, QString::fromLatin1(name), QString::fromLatin1(text));
    };
    put(Settings::HomeKey, "Home0", "a");
    put(Settings::HomeKey, "Home1", "");
    put(Settings::HomeKey, "Home2", "c");
    put(Settings::StartupKey, "EXE0", "/p");
    put(Settings::StartupKey, "EXE1", "");
    put(Settings::StartupKey, "NRP1", "/g.nrp");
    put(Settings::StartupKey, "EXE3", "/after-the-gap");
    put(Settings::ExeKey, "EXEName0", "Editor");
    // Proxy values are named Porxy<n>. With no Porxy0, the list reads as empty even though Porxy1
    // exists.
    put(Settings::ProxyKey, "Porxy1", "10.0.0.1:80");

    const OptionsLists read = OptionsLists::read(store);
    EXPECT_EQ(read.homePages, QStringList{QStringLiteral("a")});
    EXPECT_EQ(read.startup,
              (QList<StartupEntry>{{QStringLiteral("/p"), StartupEntry::Kind::Program},
                                   {QStringLiteral("/g.nrp"), StartupEntry::Kind::Group}}));
    // A tool without its path keeps the failure marker as its path.
    EXPECT_EQ(read.tools, (QList<ToolEntry>{{QStringLiteral("Editor"), kFailureMarker}}));
    EXPECT_TRUE(read.proxies.isEmpty());
}

TEST_F(OptionsListsTest, AFailurePartWayThroughTheSaveLeavesTheOldListsWhole)
{
    OptionsLists old;
    old.homePages = {QStringLiteral("http://old/")};
    old.tools = {{QStringLiteral("Old tool"), QStringLiteral("/bin/old")}};
    old.startup = {{QStringLiteral("/old.nrp"), StartupEntry::Kind::Group}};
    old.proxies = {QStringLiteral("10.0.0.1:8080")};
    ASSERT_TRUE(save(old));

    // The disk fills up as the first proxy is written, after the other three
    // lists were emptied and written anew.
    StoreHolder other(dirs.store());
    // The trigger is created through a second connection to the same store file. It aborts the
    // insert of Porxy0, the first proxy value written.
    ASSERT_TRUE(other.run("CREATE TRIGGER refuse BEFORE INSERT ON store_value"
                          " WHEN NEW.name = 'Porxy0' BEGIN SELECT RAISE(ABORT, 'full'); END"));
    OptionsLists changed;
    changed.homePages = {QStringLiteral("http://new/")};
    changed.tools = {{QStringLiteral("-"), QStringLiteral("-")}};
    changed.startup = {{QStringLiteral("/new"), StartupEntry::Kind::Program}};
    changed.proxies = {QStringLiteral("10.0.0.2:3128")};

    // The commit fails, and all four lists read back as before, so the removals and writes earlier
    // in the batch did not stay.
    EXPECT_FALSE(save(changed));
    const OptionsLists read = OptionsLists::read(store);
    EXPECT_EQ(read.homePages, old.homePages);
    EXPECT_EQ(read.tools, old.tools);
    EXPECT_EQ(read.startup, old.startup);
    EXPECT_EQ(read.proxies, old.proxies);
}

// moveTarget gives the index to move to only when the selection is inside the list and the
// neighbour is inside the list and has text.
TEST(OptionsListRules, UpAndDownMoveOnlyToANeighbourWithText)
{
    const QStringList texts{QStringLiteral("a"), QStringLiteral("b"), QString(),
                            QStringLiteral("d")};
    struct Case
    {
        int selected;
        int step;
        std::optional<int> target;
    };
    // Moving 1 up gives 0, and 0 down gives 1. Moving 0 up or 3 down goes past an end. -1 and 7
    // are not valid selections. Moving 1 down or 3 up would land on the empty entry 2.
    for (const Case &c : {Case{1, -1, 0}, Case{0, -1, std::nullopt}, Case{3, 1, std::nullopt},
                          Case{-1, 1, std::nullopt}, Case{0, 1, 1}, Case{1, 1, std::nullopt},
                          Case{3, -1, std::nullopt}, Case{7, -1, std::nullopt}})
        EXPECT_EQ(OptionsLists::moveTarget(texts, c.selected, c.step), c.target)
            << c.selected << " by " << c.step;
}

// The address and port are joined with a colon, and an empty part on either side gives no entry.
TEST(OptionsListRules, AProxyEntryNeedsAddressAndPort)
{
    EXPECT_EQ(OptionsLists::proxyEntry(QStringLiteral("10.1.2.3"), QStringLiteral("80")),
              QStringLiteral("10.1.2.3:80"));
    EXPECT_EQ(OptionsLists::proxyEntry(QStringLiteral("10.1.2.3"), QString()), std::nullopt);
    EXPECT_EQ(OptionsLists::proxyEntry(QString(), QStringLiteral("80")), std::nullopt);
}

TEST(OptionsFieldRules, TitleLengthIsTheNumberTheTextStartsWith)
{
    // Leading spaces are skipped, text after the number is ignored, and a sign is accepted. No
    // digits gives 0, and 99999999999 is larger than qint32 can hold (2147483647), so it also
    // gives 0.
    const QList<std::pair<QString, qint32>> cases{{QStringLiteral("12"), 12},
                                                  {QStringLiteral(" 7x"), 7},
                                                  {QStringLiteral("-3"), -3},
                                                  {QStringLiteral("Er"), 0},
                                                  {QString(), 0},
                                                  {QStringLiteral("99999999999"), 0}};
    for (const auto &[text, number] : cases)
        EXPECT_EQ(SettingControls::leadingNumber(text), number) << text.toStdString();
}

TEST(OptionsFieldRules, QuickSavePathIsStoredEndingInTheSeparator)
{
    // A path without the separator gets one appended, and a path that already ends in one is left
    // as it is.
    EXPECT_EQ(OptionsDialog::quickSavePathToStore(QStringLiteral("/home/u/Saved")),
              QStringLiteral("/home/u/Saved/"));
    EXPECT_EQ(OptionsDialog::quickSavePathToStore(QStringLiteral("/home/u/Saved/")),
              QStringLiteral("/home/u/Saved/"));
    // Empty or all-blank text is stored as an empty string, not as "/".
    for (const QString &emptied : {QString(), QStringLiteral("  ")})
        EXPECT_EQ(OptionsDialog::quickSavePathToStore(emptied), QString())
            << "the default folder, not the root";
}

} // namespace
