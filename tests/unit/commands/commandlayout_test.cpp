// The menus, their entries and the toolbar keys as the user meets them: each
// menu's entries in order with object name, caption and shortcut, and the
// command behind every toolbar key. One multi-line text per menu, so a
// failure shows exactly which rows moved, changed or are missing.

#include "brivane/commands/commandtable.h"
#include "brivane/commands/toolbarbuttons.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Rows: "> name \"caption\"" for a submenu, "name \"caption\" Shortcut" for a
// command, "-" for a separator; " (hidden)" marks what is never shown.
// The menu bar itself is the menu "".
const std::map<std::string, std::string> kExpectedMenus = {
    {"", R"rows(> menuFile "&File"
> menuEdit "&Edit"
> menuView "&View"
> menuTranslate "T&ranslate"
> menuOptions "&Options"
> menuLumoGroups "&Groups"
> menuTools "&Tools"
> menuMylove "F&avorites"
menuFavorites "&List"
> MenuHelp "&Help")rows"},
    {"menuFile", R"rows(> menuNew "&New"
menuOpen "&Open..." Ctrl+O
menuSaveAs "&Save As..." Ctrl+S
> menuSave "S&ave"
menuQuickSave "&Quick Save" F6
> menuQuickOpen "Q&uick Open"
-
menuClose "&Close" Ctrl+W
menuCloseAll "C&lose All" Ctrl+F12
-
MenuPageSetup "Page Set&up..."
menuPrint "&Print..."
menuPreview "Print Pre&view..."
-
menuBoss "&Boss" F12
-
menuProperties "P&roperties"
menuOffline "&Work Offline"
menuExitSave "E&xit And Save"
menuExit "&Exit")rows"},
    {"menuNew", R"rows(menuNewBlank "&Blank" Ctrl+N
menuNewCurrent "&Current"
menuNewHome "&Home"
menuNewClipboard "C&lipboard")rows"},
    {"menuSave", R"rows(menuSaveWoImage "&Save Without Image"
menuSaveOnlyText "Save &Only Text")rows"},
    // The quick-saved pages follow the separator when the File menu opens.
    {"menuQuickOpen", R"rows(menuOpenFolders "&Open this Folder"
-)rows"},
    {"menuEdit", R"rows(menuUndoClose "U&ndo Close"
-
menuAddToSl2 "Add to &Blacklist" F8
menuatf2 "Add to F&avorites" F9
menuatm2 "Add to &Groups" F7
-
menuCut "C&ut"
menuCopy "&Copy"
menuPaste "&Paste"
-
menuSelectAll "&Select All" Ctrl+A
-
menuFind "&Find (on this page)..." Ctrl+F)rows"},
    {"menuView", R"rows(menuPlugBar "P&lug-In Bar" Ctrl+I
> menuTRmouse "&Toolbar"
-
> menuGoTo "&Go To"
menuStop "&Stop"
menuStopAll "St&op All"
menuRefresh "&Refresh" F5
menuRefreshAll "Refres&h All"
-
menuPreviousTab "&Previous Tab" F2
menuNextTab "&Next Tab" F3
-
> menuTextSize "Te&xt Size"
-
> menuSystemFolder "System Fol&der" (hidden)
> menuPageLanuage "&Encoding"
-
menuSource "Sour&ce"
MenuPageText "Page &Text"
menuFullScreen "&Full Screen" F11
-
> menuGoodWebSite "Good Web Site")rows"},
    {"menuTRmouse", R"rows(menuStandardButtons "&Standard Buttons"
menuAddressBar "&Address Bar"
menuLinksBar "&Links Bar"
-
menuRMCustomiz "&Customize...")rows"},
    {"menuGoTo", R"rows(menuBack "&Back"
menuForward "&Forward"
menuHomePage "&Home Page")rows"},
    {"menuTextSize", R"rows(menuLargest "&Largest"
menuLarge "L&arge"
menuMedium "Me&dium"
menuSmaller "&Smaller"
menuSmallest "S&mallest")rows"},
    {"menuSystemFolder", ""},
    {"menuPageLanuage", R"rows(menuEnCode0 "Western (Windows)"
menuEnCode1 "Western (ISO)"
menuEnCode2 "Central European (ISO)"
menuEnCode3 "Japanese (Shift-JIS)"
menuEnCode4 "Japanese (EUC)"
menuEnCode5 "Simplified Chinese (GB2312)"
menuEnCode6 "Simplified Chinese (HZ)"
menuEnCode7 "Traditional Chinese"
menuEnCode8 "Korean (KSC5601)")rows"},
    // Filled at start: recommended sites, translation services, proxies,
    // languages, mail programs.
    {"menuGoodWebSite", ""},
    {"menuTranslate", ""},
    {"menuOptions", R"rows(menuStatusFilter "&Disable Effect of StatusBar" F4
> menuClear "Cl&ear"
-
> MenuProxy "&Proxy"
> menuDownload "&Download"
-
menuLoadImages "Load &Images"
menuLoadViedos "Load &Viedos"
menuLoadSounds "Load &Sounds"
menuLoadAnimations "Load &Animations"
-
menuShitList "Organize &Blacklist..."
menuCustomize "C&ustomize ToolBar..."
> menuBackPicture "Background &Picture" (hidden)
-
menuDefauleBrowser "&Make As Default Browser"
-
> menuStLanguage "&Language"
-
menuInternetOptions "&Internet Options..."
menuBrivaneOptions "&Brivane Options...")rows"},
    {"menuClear", R"rows(menuAddresses "&Addresses"
menuClearHistory "&History"
menuCookies "C&ookies")rows"},
    // The stored proxies follow the separator, added at start.
    {"MenuProxy", R"rows(Proxy "&Use Proxy"
-)rows"},
    {"menuDownload", R"rows(menuIE "Load Default"
menuFlashGet "FlashGet"
menuNetants "Netants")rows"},
    {"menuBackPicture", ""},
    {"menuStLanguage", ""},
    // The groups follow the separator.
    {"menuLumoGroups", R"rows(menuOrganizeGroups "&Organize Groups"
-)rows"},
    // The plug-ins' items and the external tools follow, added at start.
    {"menuTools", R"rows(menuSlBe "Send &Link by Email..."
> menuEMail "&E-Mail"
menuDrag "&DragTool"
menuDownloads "Do&wnloads" Ctrl+Shift+Y)rows"},
    {"menuEMail", ""},
    // The favorites follow the last separator.
    {"menuMylove", R"rows(menuAddtoMyLove "&Add to Favorites..."
menuOrganizeMyLove "&Organize Favorites..."
-
menuImportFavorites "&Import Favorites"
menuExportFavorites "&Export Favorites"
-
> menuFlord "Folder"
-)rows"},
    {"menuFlord", ""},
    {"MenuHelp", R"rows(menuHelpTopics "&Help Topics" F1
menuTodayTips "&Today Tips" (hidden)
menuReadme "&Readme" (hidden)
-
> menuHelpEMail "&EMail"
> menuOnTheWeb "&Brivane on the Web"
-
menuCheckNewVersion "&Check New Version"
-
menuAbout "&About...")rows"},
    {"menuHelpEMail", R"rows(menuSupport "&Support"
menuBugReport "&BugReport"
menuCooperative "&Cooperative"
menuOthers "&Others")rows"},
    {"menuOnTheWeb", R"rows(menuProductHomePage "&Home Page")rows"},
    // The tab strip's right-button menu.
    {"menuRMouse", R"rows(menuSpeedPage "Speed this page" (hidden)
- (hidden)
menuAddShitList "Add to &Blacklist"
menuAddFavorites "Add to F&avorites"
menuAddLumoGroups "Add to &Groups"
-
menuRMouseRefresh "&Refresh"
menuRMouseStop "&Stop"
-
menuRMouseClose "&Close")rows"},
};

// Top-level menus of the table that are pop-ups only (never in the menu bar)
// and are no menu of their own for the user: the tab strip's menu is checked
// above, these hold keys and toolbar states.
const std::set<std::string> kKeyHolders = {"menuKeys", "menuSideBar"};

std::string row(const CommandEntry &entry)
{
    std::string text;
    switch (entry.kind) {
    case CommandEntry::Kind::Separator:
        text = "-";
        break;
    case CommandEntry::Kind::Menu:
        text = std::string("> ") + entry.objectName + " \"" + entry.text + "\"";
        break;
    case CommandEntry::Kind::Command:
        text = std::string(entry.objectName) + " \"" + entry.text + "\"";
        if (*entry.shortcut)
            text += std::string(" ") + entry.shortcut;
        break;
    }
    if (entry.hidden)
        text += " (hidden)";
    return text;
}

std::map<std::string, std::string> actualMenus()
{
    std::map<std::string, std::string> menus;
    for (const CommandEntry &entry : commandTable()) {
        if (entry.kind == CommandEntry::Kind::Menu)
            menus.try_emplace(entry.objectName);
        // Hidden top-level menus are pop-ups, not entries of the menu bar.
        if (!*entry.parent && entry.hidden)
            continue;
        std::string &rows = menus[entry.parent];
        rows += (rows.empty() ? "" : "\n") + row(entry);
    }
    return menus;
}

TEST(CommandLayout, EveryMenuHoldsItsEntriesInOrder)
{
    const auto actual = actualMenus();
    for (const auto &[menu, rows] : kExpectedMenus) {
        SCOPED_TRACE("menu \"" + menu + "\"");
        const auto found = actual.find(menu);
        if (found == actual.end()) {
            ADD_FAILURE() << "missing menu";
            continue;
        }
        EXPECT_EQ(found->second, rows);
    }
    for (const auto &[menu, rows] : actual) {
        if (kExpectedMenus.count(menu))
            continue;
        EXPECT_TRUE(kKeyHolders.count(menu)) << "menu not in the layout: " << menu;
        const CommandEntry *entry = findByObjectName(menu.c_str());
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->hidden && !*entry->parent) << menu << " must be a hidden pop-up";
    }
}

TEST(CommandLayout, ToolbarKeysRunTheirCommands)
{
    using T = CommandTarget;
    using Tabs = TabCommands;
    // Keys whose command pops up a menu or belongs to a settings switch are
    // checked only for being dispatched at all.
    const std::map<std::string, CommandHandler> expected = {
        {"KeyNew", &Tabs::NewTab},
        {"KeyBack", &Tabs::goBack},
        {"KeyForward", &Tabs::goForward},
        {"KeyStop", &Tabs::stop},
        {"KeyRefresh", &Tabs::refresh},
        {"KeyHome", &Tabs::goHome},
        {"KeySearch", &T::ShowSearchBar},
        {"KeyFavorites", &T::ShowFavoritesBar},
        {"KeyHistory", &T::ShowHistoryBar},
        {"KeyOpen", &T::OpenLocalFile},
        {"KeySave", &T::QuickSave},
        {"KeyAddToFavorites", &T::AddToFavorites},
        {"KeySetting", {}},
        {"KeyProxy", {}},
        {"KeyLoadImage", {}},
        {"KeyEMail", &T::RunMailCommand},
        {"KeyFullScreen", &T::ToggleFullScreen},
        {"KeyFontSize", {}},
        {"KeyEncode", {}},
        {"KeyPrint", &T::Print},
        {"KeyPrintView", &T::PrintPreview},
        {"KeyCopy", &T::Copy},
        {"KeyCut", &T::Cut},
        {"KeyPaste", &T::Paste},
        {"KeyNetants", &T::RunNetAnts},
        {"KeyFlashGet", &T::RunFlashGet},
        {"KeyDrag", &T::ToggleDropBox},
        {"KeyOffline", {}},
    };
    for (const auto &[key, handler] : expected) {
        SCOPED_TRACE(key);
        const CommandEntry *entry = findByToolbarKey(key.c_str());
        if (!entry) {
            ADD_FAILURE() << "toolbar key not dispatched";
            continue;
        }
        if (!std::holds_alternative<std::monostate>(handler)) {
            EXPECT_TRUE(entry->handler == handler) << "runs another command: " << entry->objectName;
        }
    }
    for (const CommandEntry &entry : commandTable()) {
        if (*entry.toolbarKey) {
            EXPECT_TRUE(expected.count(entry.toolbarKey))
                << "a key no toolbar button has: " << entry.toolbarKey;
        }
    }
}

TEST(CommandLayout, DropDownItemsRunTheirCommands)
{
    using T = CommandTarget;
    using Tabs = TabCommands;
    // The home list's items are the toolbar's own: no menu entry.
    const std::map<std::string, CommandHandler> expected = {
        {"bmBlank", &Tabs::NewTab},
        {"bmCurrent", &Tabs::newTabWithCurrentAddress},
        {"bmHome", &Tabs::newTabWithHomePage},
        {"bmClip", &Tabs::newTabWithClipboard},
        {"AddFavorites", &T::AddToFavorites},
        {"AddLumoGroup", &T::AddPageToGroup},
        {"bmShitList", &T::AddToBlacklist},
        {"bmOpenAll", {}},
    };
    std::set<std::string> listed;
    for (const ToolbarButton &button : toolbarButtons())
        for (const ToolbarDropItem &item : button.dropItems) {
            SCOPED_TRACE(item.key);
            EXPECT_TRUE(listed.insert(item.key).second) << "item key twice";
            const auto wanted = expected.find(item.key);
            ASSERT_NE(wanted, expected.end()) << "an item no table lists";
            if (std::holds_alternative<std::monostate>(wanted->second)) {
                EXPECT_STREQ(item.entry, "");
                continue;
            }
            const CommandEntry *entry = findByObjectName(item.entry);
            ASSERT_NE(entry, nullptr) << "runs no menu entry: " << item.entry;
            EXPECT_TRUE(entry->handler == wanted->second) << "runs another command: " << item.entry;
            EXPECT_EQ(toolbarDropItemByKey(item.key), &item);
        }
    EXPECT_EQ(listed.size(), expected.size());
    EXPECT_EQ(toolbarDropItemByKey("bmNothing"), nullptr);
}

} // namespace
