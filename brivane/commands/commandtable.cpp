#include "brivane/commands/commandtable.h"

#include <array>
#include <cstring>

namespace {

using K = CommandEntry::Kind;
using T = CommandTarget;
using Tabs = TabCommands;

constexpr CommandEntry menu(const char *name, const char *parent, const char *text,
                            bool hidden = false)
{
    return {K::Menu, name, parent, text, "", "", {}, hidden};
}

constexpr CommandEntry command(const char *name, const char *parent, const char *text,
                               const char *shortcut, CommandHandler handler,
                               const char *toolbarKey = "")
{
    return {K::Command, name, parent, text, shortcut, toolbarKey, handler};
}

constexpr CommandEntry toggle(const char *name, const char *parent, const char *text,
                              WindowHandler handler)
{
    return {K::Command, name, parent, text, "", "", handler, false, true};
}

constexpr CommandEntry separator(const char *parent)
{
    return {K::Separator, "", parent, "-", "", "", {}};
}

// Entries stand in the order they appear in their menu.
const auto kTable = std::to_array<CommandEntry>({
    menu("menuFile", "", "&File"),
    menu("menuNew", "menuFile", "&New"),
    command("menuNewBlank", "menuNew", "&Blank", "Ctrl+N", &Tabs::NewTab, "KeyNew"),
    command("menuNewCurrent", "menuNew", "&Current", "", &Tabs::newTabWithCurrentAddress),
    command("menuNewHome", "menuNew", "&Home", "", &Tabs::newTabWithHomePage),
    command("menuNewClipboard", "menuNew", "C&lipboard", "", &Tabs::newTabWithClipboard),
    separator("menuFile"),
    command("menuClose", "menuFile", "&Close", "Ctrl+W", &Tabs::CloseTab),
    command("menuCloseAll", "menuFile", "C&lose All", "Ctrl+F12", &Tabs::CloseAllTabs),
    separator("menuFile"),
    command("menuBoss", "menuFile", "&Boss", "F12", &T::Boss),
    separator("menuFile"),
    command("menuExitSave", "menuFile", "E&xit And Save", "", &T::ExitAndSave),
    command("menuExit", "menuFile", "&Exit", "", &T::Exit),

    menu("menuEdit", "", "&Edit"),
    command("menuUndoClose", "menuEdit", "U&ndo Close", "", &T::UndoClose),
    separator("menuEdit"),
    command("menuAddToSl2", "menuEdit", "Add to &Blacklist", "F8", &T::AddToBlacklist),

    menu("menuView", "", "&View"),
    {K::Command, "menuPlugInBar", "menuView", "P&lug-In Bar", "Ctrl+I", "", &T::TogglePlugInBar,
     false, true},
    menu("menuTRmouse", "menuView", "&Toolbar"),
    toggle("menuStandardButtons", "menuTRmouse", "&Standard Buttons", &T::ToggleToolbarBand),
    toggle("menuAddressBar", "menuTRmouse", "&Address Bar", &T::ToggleAddressBand),
    toggle("menuLinksBar", "menuTRmouse", "&Links Bar", &T::ToggleLinksBand),
    separator("menuView"),
    menu("menuGoTo", "menuView", "&Go To"),
    command("menuBack", "menuGoTo", "&Back", "Alt+Left", &Tabs::goBack, "KeyBack"),
    command("menuForward", "menuGoTo", "&Forward", "Alt+Right", &Tabs::goForward, "KeyForward"),
    command("menuHomePage", "menuGoTo", "&Home Page", "Alt+Home", &Tabs::goHome, "KeyHome"),
    command("menuStop", "menuView", "&Stop", "Esc", &Tabs::stop, "KeyStop"),
    command("menuStopAll", "menuView", "St&op All", "", &Tabs::StopAll),
    command("menuRefresh", "menuView", "&Refresh", "F5", &Tabs::refresh, "KeyRefresh"),
    command("menuRefreshAll", "menuView", "Refres&h All", "", &Tabs::RefreshAll),
    separator("menuView"),
    command("menuPreviousTab", "menuView", "&Previous Tab", "F2", &Tabs::previousTab),
    command("menuNextTab", "menuView", "&Next Tab", "F3", &Tabs::nextTab),
    separator("menuView"),
    {K::Command, "menuFullScreen", "menuView", "&Full Screen", "F11", "KeyFullScreen",
     &T::ToggleFullScreen, false, true},

    menu("menuOptions", "", "&Options"),
    {K::Command, "menuStatusFilter", "menuOptions", "&Disable Effect of StatusBar", "F4", "",
     &T::ToggleStatusFilter, false, true},
    menu("menuClear", "menuOptions", "Cl&ear"),
    command("menuAddresses", "menuClear", "&Addresses", "", &T::ClearAddresses),
    command("menuClearHistory", "menuClear", "&History", "", &T::ClearHistory),
    separator("menuOptions"),
    command("menuShitList", "menuOptions", "Organize &Blacklist...", "", &T::OrganizeBlacklist),
    separator("menuOptions"),
    // Filled with one entry per language file at start.
    menu("menuLanguage", "menuOptions", "&Language"),

    // The side bar's pages, held pressed while shown; the plug-ins' items
    // (PlugTools) are added below them at start.
    menu("menuTools", "", "&Tools"),
    {K::Command, "menuDrag", "menuTools", "&DragTool", "", "KeyDrag", &T::ToggleDropBox, false,
     true},
    {K::Command, "menuSideSearch", "menuTools", "&Search Bar", "", "KeySearch", &T::ShowSearchBar,
     false, true},
    {K::Command, "menuSideFavorites", "menuTools", "&Favorites Bar", "", "KeyFavorites",
     &T::ShowFavoritesBar, false, true},
    {K::Command, "menuSideHistory", "menuTools", "&History Bar", "", "KeyHistory",
     &T::ShowHistoryBar, false, true},
    // The side bar's favorites at the cursor (here until the favorites menu exists).
    command("menuFavorites", "menuTools", "&List", "", &T::ShowFavoritesList),
    command("menuPlugIns", "menuTools", "P&lug-Ins...", "", &T::OpenPlugInPage),

    menu("menuHelp", "", "&Help"),
    command("menuAbout", "menuHelp", "&About...", "", &T::ShowAbout),

    // The tab strip's right-button menu: never shown in the menu bar.
    menu("menuRMouse", "", "RightMouse", true),
    command("menuAddShitList", "menuRMouse", "Add to &Blacklist", "", &T::AddToBlacklist),
    separator("menuRMouse"),
    command("menuRMouseRefresh", "menuRMouse", "&Refresh", "", &Tabs::refresh),
    command("menuRMouseStop", "menuRMouse", "&Stop", "", &Tabs::stop),
    separator("menuRMouse"),
    command("menuRMouseClose", "menuRMouse", "&Close", "", &Tabs::CloseTab),

    // Keys without a menu entry of their own, as browsers have them.
    menu("menuKeys", "", "Keys", true),
    command("menuFocusAddress", "menuKeys", "Go to the address bar", "Ctrl+L", &T::FocusAddressBar),
    command("menuFocusAddressAlt", "menuKeys", "Go to the address bar", "Alt+D",
            &T::FocusAddressBar),
    // Second keys of menu commands carry those commands' captions, which the
    // language files translate already.
    command("menuNewBlankKey", "menuKeys", "&Blank", "Ctrl+T", &Tabs::NewTab),
    command("menuNextTabKey", "menuKeys", "&Next Tab", "Ctrl+Tab", &Tabs::nextTab),
    command("menuPreviousTabKey", "menuKeys", "&Previous Tab", "Ctrl+Shift+Tab",
            &Tabs::previousTab),
    command("menuNextTabPageKey", "menuKeys", "&Next Tab", "Ctrl+PgDown", &Tabs::nextTab),
    command("menuPreviousTabPageKey", "menuKeys", "&Previous Tab", "Ctrl+PgUp", &Tabs::previousTab),
});

} // namespace

std::span<const CommandEntry> commandTable()
{
    return kTable;
}

const CommandEntry *findByToolbarKey(const char *key)
{
    if (!key || !*key)
        return nullptr;
    for (const CommandEntry &entry : kTable)
        if (std::strcmp(entry.toolbarKey, key) == 0)
            return &entry;
    return nullptr;
}

const CommandEntry *findByObjectName(const char *objectName)
{
    if (!objectName || !*objectName)
        return nullptr;
    for (const CommandEntry &entry : kTable)
        if (std::strcmp(entry.objectName, objectName) == 0)
            return &entry;
    return nullptr;
}
