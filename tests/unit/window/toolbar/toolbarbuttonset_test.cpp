// The standard toolbar's button table, its stored set of hidden positions
// and the rule that turns "Type" and "Color" into a look.

#include "brivane/commands/commandtable.h"
#include "brivane/commands/toolbarbuttons.h"
#include "brivane/window/toolbar/toolbarbuttonset.h"
#include "brivane/window/toolbar/toolbarstyle.h"
#include "tests/support/qtprinters.h"
#include "tests/support/storedconfiguration.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

namespace {

// The shown positions of a set as keys, separators as "|".
QString shownButtons(const ToolbarButtonSet &set)
{
    // Walks the whole button table in position order, so the string lists the shown buttons in
    // table order whatever the set's own storage.
    QStringList shown;
    for (const ToolbarButton &button : toolbarButtons())
        if (!set.isHidden(button.position))
            shown.append(button.kind == ToolbarButton::Kind::Separator
                             ? QStringLiteral("|")
                             : QString::fromLatin1(button.key));
    return shown.join(QLatin1Char(' '));
}

// The shown buttons expected after a first start. Two tests compare against it.
const QString kFirstStart = QStringLiteral(
    "KeyNew | KeyBack KeyForward KeyStop KeyRefresh KeyHome | KeySearch KeyFavorites KeyHistory | "
    "KeySetting KeyLoadImage | KeyEMail KeyFullScreen | KeyNetants KeyDrag KeyOffline");

TEST(ToolbarButtons, PositionsRunInOrderWithUniqueKeys)
{
    QSet<QString> keys;
    int position = 0;
    for (const ToolbarButton &button : toolbarButtons()) {
        // Positions start at 1 and rise by one along the table. Lookup by position returns the
        // table's own entry, compared by address.
        EXPECT_EQ(button.position, ++position);
        EXPECT_EQ(toolbarButtonAt(position), &button);
        // Separators carry an empty key and a fixed description, and they are left out of the key
        // checks.
        if (button.kind == ToolbarButton::Kind::Separator) {
            EXPECT_STREQ(button.key, "");
            EXPECT_STREQ(button.description, "Spearator");
            continue;
        }
        // Every non-separator key is unique, is found by toolbarButtonByKey and has an icon.
        EXPECT_FALSE(keys.contains(QString::fromLatin1(button.key))) << button.key;
        keys.insert(QString::fromLatin1(button.key));
        EXPECT_EQ(toolbarButtonByKey(button.key), &button);
        EXPECT_STRNE(button.icon, "") << button.key;
    }
    EXPECT_EQ(position, 34);
    // Positions outside 1 to 34 give nullptr.
    EXPECT_EQ(toolbarButtonAt(0), nullptr);
    EXPECT_EQ(toolbarButtonAt(35), nullptr);
    EXPECT_EQ(toolbarButtonByKey("keynew"), nullptr) << "keys compare with their letter case";
}

TEST(ToolbarButtons, KeysOfTheCommandTableAreToolbarKeys)
{
    // A key in the command table that no toolbar position carries could
    // never be clicked.
    for (const CommandEntry &entry : commandTable()) {
        // An empty toolbarKey, detected by its first character, means the command has no button.
        if (*entry.toolbarKey) {
            EXPECT_NE(toolbarButtonByKey(entry.toolbarKey), nullptr) << entry.toolbarKey;
        }
    }
}

TEST(ToolbarButtons, DropDownItemsOfTheThreeDropDownButtons)
{
    // Renders a drop-down button's items as key=text pairs in table order. The texts keep their
    // ampersand mnemonic markers.
    const auto items = [](const char *key) {
        QStringList list;
        for (const ToolbarDropItem &item : toolbarButtonByKey(key)->dropItems)
            list.append(QString::fromLatin1(item.key) + QLatin1Char('=') +
                        QString::fromUtf8(item.text));
        return list.join(QLatin1Char(' '));
    };
    EXPECT_EQ(items("KeyNew"),
              QStringLiteral("bmBlank=&Blank bmCurrent=&Current bmHome=&Home bmClip=C&lipboard"));
    EXPECT_EQ(items("KeyHome"), QStringLiteral("bmOpenAll=&Open All"));
    EXPECT_EQ(
        items("KeyAddToFavorites"),
        QStringLiteral("AddFavorites=F&avorites AddLumoGroup=Lumo&Groups bmShitList=&ShitList"));
    // A button is of kind DropDown exactly when it has drop items.
    for (const ToolbarButton &button : toolbarButtons())
        EXPECT_EQ(button.kind == ToolbarButton::Kind::DropDown, !button.dropItems.empty())
            << button.position;
}

TEST(ToolbarButtonSet, FirstStartAndRestoreColumns)
{
    EXPECT_EQ(shownButtons(ToolbarButtonSet::firstStart()), kFirstStart);
    // The restored set hides the two buttons on either side of KeyDrag that a first start shows.
    EXPECT_EQ(shownButtons(ToolbarButtonSet::restored()),
              QStringLiteral("KeyNew | KeyBack KeyForward KeyStop KeyRefresh KeyHome | KeySearch "
                             "KeyFavorites KeyHistory | KeySetting KeyLoadImage | KeyEMail "
                             "KeyFullScreen | KeyDrag"));
}

TEST(ToolbarButtonSet, TheConfigurationsFirstStartWritesTheFirstStartSet)
{
    StoredConfiguration stored;
    // After the defaults are written to an empty store, loading the toolbar set gives the
    // first-start buttons, and both Type and Color read as 0.
    stored.configuration.EnsureDefaults();
    EXPECT_EQ(shownButtons(ToolbarButtonSet::load(stored.store)), kFirstStart);
    EXPECT_TRUE(stored.store.ReadNumber(Settings::ToolbarKey, QStringLiteral("Type")).is(0));
    EXPECT_TRUE(stored.configuration.read(Settings::Color).is(0));
}

TEST(ToolbarButtonSet, EveryButtonHiddenSavesThirtyFourFalseValuesAndLoadsBack)
{
    StoredConfiguration stored;
    ToolbarButtonSet all;
    for (int position = 1; position <= 34; ++position)
        all.setHidden(position, true);
    // Saving with 2 also stores that number as the Type value.
    all.save(stored.store, 2);

    int falseValues = 0;
    for (int position = 1; position <= 34; ++position)
        falseValues +=
            stored.store.ReadText(Settings::ToolbarKey, ToolbarButtonSet::valueName(position)) ==
            QStringLiteral("False");
    EXPECT_EQ(falseValues, 34);
    EXPECT_EQ(stored.store.ReadText(Settings::ToolbarKey, QStringLiteral(" 1")),
              QStringLiteral("False"))
        << "named by a blank and the position";
    EXPECT_TRUE(stored.store.ReadNumber(Settings::ToolbarKey, QStringLiteral("Type")).is(2));
    // Loading the saved values gives a set equal to the one saved, with nothing shown.
    EXPECT_EQ(ToolbarButtonSet::load(stored.store), all);
    EXPECT_EQ(shownButtons(ToolbarButtonSet::load(stored.store)), QString());
}

TEST(ToolbarButtonSet, SavingReplacesTheWholeSetAndOnlyFalseHides)
{
    StoredConfiguration stored;
    const QString key = Settings::ToolbarKey;
    stored.store.CreateKey(key);
    stored.store.WriteText(key, QStringLiteral(" 3"), QStringLiteral("False"));
    stored.store.WriteText(key, QStringLiteral(" 4"), QStringLiteral("false"));
    stored.store.WriteText(key, QStringLiteral(" 5"), QStringLiteral("True"));
    stored.store.WriteText(key, QStringLiteral("6"), QStringLiteral("False"));
    // Only the exact text "False", under a name made of a blank and the position, hides a button.
    // Of these values, only " 3" counts.
    ToolbarButtonSet loaded = ToolbarButtonSet::load(stored.store);
    EXPECT_TRUE(loaded.isHidden(3));
    EXPECT_FALSE(loaded.isHidden(4)) << "anything but \"False\" shows the button";
    EXPECT_FALSE(loaded.isHidden(5));
    EXPECT_FALSE(loaded.isHidden(6)) << "the name needs its blank";
    EXPECT_EQ(loaded.hiddenCount(), 1);

    loaded.setHidden(3, false);
    loaded.setHidden(9, true);
    // The save rewrites the key. Values for shown positions and foreign names such as "6" are
    // gone, and " 9" holds "False".
    loaded.save(stored.store, 1);
    EXPECT_FALSE(stored.store.ReadStoredText(key, QStringLiteral(" 3"))) << "a stale value went";
    EXPECT_FALSE(stored.store.ReadStoredText(key, QStringLiteral("6")));
    EXPECT_EQ(stored.store.ReadText(key, QStringLiteral(" 9")), QStringLiteral("False"));
    EXPECT_EQ(ToolbarButtonSet::load(stored.store), loaded);
}

struct StyleCase
{
    std::optional<qint32> type;
    std::optional<qint32> color;
    ToolbarStyle expected;
};

TEST(ToolbarStyle, TypeAndColorRule)
{
    // Type 0 sets only the first flag, and Type 1 the first two. With Color 1, any Type of 2 or
    // more, or none at all, sets only the third. Type -1 with Color 2 sets none. A missing Color
    // with Type 0 acts like Color 0.
    const StyleCase cases[] = {
        {0, 0, {true, false, false}},
        {1, 0, {true, true, false}},
        {2, 1, {false, false, true}},
        {7, 1, {false, false, true}},
        {-1, 2, {false, false, false}},
        {std::nullopt, 1, {false, false, true}},
        {0, std::nullopt, {true, false, false}},
    };
    for (const StyleCase &c : cases) {
        const ToolbarStyle style = ToolbarStyle::fromSettings({c.type}, {c.color});
        // Absent values print as -99, so a failing row can still be told apart.
        EXPECT_EQ(style, c.expected) << c.type.value_or(-99) << "/" << c.color.value_or(-99);
    }
    // fromTextMode gives back the text mode it was built from, for modes 0, 1 and 2.
    for (int mode : {0, 1, 2})
        EXPECT_EQ(ToolbarStyle::fromTextMode(mode, false).textMode(), mode);
}

} // namespace
