// "Add to &Blacklist": the blank-page guard, the confirmation and what a Yes
// stores.

#include "brivane/collections/blacklist.h"
#include "brivane/collections/blacklistcommand.h"
#include "brivane/collections/blackliststore.h"
#include "brivane/settings/settingsnames.h"
#include "tests/unit/settings/storefixture.h"

#include <QHash>

namespace {

// Builds a fresh command on each call over the fixture's shared state. Warnings and questions are
// collected, the question returns the answer field, a translation falls back to its source text
// when no entry exists, and closing a tab only increments a counter.
class BlacklistCommandTest : public StoreFixture
{
protected:
    // The key exists from the start, so any value found later was written by the command. One test
    // deletes the key to check that it is made again.
    BlacklistCommandTest() { store.CreateKey(Settings::BlacklistKey); }

    BlacklistCommand command()
    {
        BlacklistPrompts prompts;
        prompts.warn = [this](const QString &text) { warnings << text; };
        prompts.askQuestion = [this](const QString &text) {
            questions << text;
            return answer;
        };
        return BlacklistCommand(
            shitList, storage, prompts,
            [this](const QString &text) { return translations.value(text, text); },
            [this] { ++tabsClosed; });
    }
    QStringList storedValues() { return valueNamesOf(store, Settings::BlacklistKey); }
    QString stored(int position)
    {
        return store.ReadText(Settings::BlacklistKey, BlacklistStore::valueName(position));
    }

    Blacklist shitList;
    BlacklistStore storage{store};
    QHash<QString, QString> translations;
    bool answer = true;
    QStringList warnings, questions;
    int tabsClosed = 0;
};

TEST_F(BlacklistCommandTest, BlankOrMissingAddressIsRefusedWithAWarning)
{
    // A null QString stands for a missing address. Warnings are cleared on each pass, so each
    // address must produce exactly one warning. No question may be asked, and nothing may be
    // stored or closed.
    for (const QString &address : {QStringLiteral("about:blank"), QString()}) {
        warnings.clear();
        EXPECT_FALSE(command().AddPageToBlacklist(address, "Title")) << address.toStdString();
        EXPECT_EQ(warnings, QStringList{"Can't add blank page to Blacklist"});
    }
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(shitList.isEmpty());
    EXPECT_TRUE(storedValues().isEmpty());
    EXPECT_EQ(tabsClosed, 0);
}

TEST_F(BlacklistCommandTest, QuestionJoinsItsPiecesWithoutSeparators)
{
    answer = false;
    const QString address = "http://www.example.com/a/very/long/path?q=1";
    command().AddPageToBlacklist(address, "Example");
    EXPECT_EQ(questions, QStringList{"AddExample http://www.example.com/a/very/to Blacklist\n"
                                     "Are you sure?"});

    questions.clear();
    translations = {{"Add", "[add]"}, {"to Blacklist", "[to]"}, {"Are you sure?", "[sure]"}};
    command().AddPageToBlacklist("http://short/", "");
    EXPECT_EQ(questions, QStringList{"[add] http://short/[to]\n[sure]"});
}

TEST_F(BlacklistCommandTest, NoChangesNothing)
{
    answer = false;
    // A No returns false and leaves the list, the store, the tab count and the warnings untouched.
    EXPECT_FALSE(command().AddPageToBlacklist("http://a/", "A"));
    EXPECT_TRUE(shitList.isEmpty());
    EXPECT_TRUE(storedValues().isEmpty());
    EXPECT_EQ(tabsClosed, 0);
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(BlacklistCommandTest, YesAddsTheAddressAsItIsStoresTheListAndClosesTheTab)
{
    // The two entries are added out of order on purpose. The new address must land between them in
    // sorted place. Deleting the key shows that writing creates it again.
    shitList.add("zz*");
    shitList.add("*aa*");
    store.DeleteKey(Settings::BlacklistKey); // created again when missing

    EXPECT_TRUE(command().AddPageToBlacklist("http://m/p#1?x", "M"));

    // The address is kept exactly as given, including "#" and "?", and the whole sorted list is
    // written back as URL0 to URL2.
    EXPECT_EQ(shitList.entries(), (QStringList{"*aa*", "http://m/p#1?x", "zz*"}));
    EXPECT_EQ(storedValues(), (QStringList{"URL0", "URL1", "URL2"}));
    EXPECT_EQ(stored(0), "*aa*");
    EXPECT_EQ(stored(1), "http://m/p#1?x");
    EXPECT_EQ(stored(2), "zz*");
    EXPECT_EQ(tabsClosed, 1);
}

TEST_F(BlacklistCommandTest, ValuesBeyondTheListStay)
{
    // An empty "URL0" hid "URL1" at load; the list only grows, so it stays.
    store.WriteText(Settings::BlacklistKey, "URL0", "");
    store.WriteText(Settings::BlacklistKey, "URL1", "*hidden*");
    storage.LoadBlacklist(shitList);
    ASSERT_TRUE(shitList.isEmpty());

    // Only URL0 is written for the one-entry list. URL1 is left alone, so once URL0 is no longer
    // empty, the hidden pattern becomes readable again.
    command().AddPageToBlacklist("http://a/", "A");

    EXPECT_EQ(stored(0), "http://a/");
    EXPECT_EQ(stored(1), "*hidden*");
}

} // namespace
