/*
 * Holds the main window's whole command set as one constant array in menu order, where each entry
 * names the menu it stands in by object name, and answers lookups into it. The constexpr builders
 * fill CommandEntry's fields in declaration order, so each row states its kind, caption, keys,
 * handler and flags in one call. commandTable hands out the array whole for walking, and the three
 * finders each scan it linearly and return the first matching entry or null: by toolbar key, by
 * object name, or by an indexed window member with its argument.
 */
#include "brivane/commands/commandtable.h"

#include <array>
#include <cstring>

namespace {

using K = CommandEntry::Kind;
using T = CommandTarget;
using Tabs = TabCommands;

// A menu or submenu. Its handler is the variant's empty state, so nothing runs when it is picked,
// and it has no shortcut or toolbar key and is never checkable. With hidden set it stays out of
// the menu bar: the right-button, side bar and keys menus are built this way, and so are the
// System Folder and Background Picture submenus, which only keep their place.
constexpr CommandEntry menu(const char *name, const char *parent, const char *text,
                            bool hidden = false)
{
    // The brace list follows CommandEntry's field order: kind, objectName, parent, text, shortcut,
    // toolbarKey, handler, hidden. checkable keeps its default of false.
    return {K::Menu, name, parent, text, "", "", {}, hidden};
}

// A runnable entry. The handler parameter is a CommandHandler, so a window member, a tab-manager
// member or an IndexedHandler all convert to it, and the alternative the variant holds records who
// runs the entry. For example, &Tabs::NewTab becomes the TabHandler alternative and &T::SaveAs the
// WindowHandler one. toolbarKey defaults to empty, which findByToolbarKey never matches, and
// checkable defaults to off.
constexpr CommandEntry command(const char *name, const char *parent, const char *text,
                               const char *shortcut, CommandHandler handler,
                               const char *toolbarKey = "", bool checkable = false)
{
    // hidden is always false here. The few hidden commands, such as Readme in Help, are written as
    // brace lists with hidden true or made through hiddenEntry.
    return {K::Command, name, parent, text, shortcut, toolbarKey, handler, false, checkable};
}

// Only a CommandTarget member fits WindowHandler, so these toggles always run on the window. The
// three toolbar bands under View > Toolbar are built this way. A toggle is always checkable and
// never gets a shortcut or toolbar key. A checkable entry that needs either is written with
// command() or as a brace list, as Work Offline and Full Screen are.
constexpr CommandEntry toggle(const char *name, const char *parent, const char *text,
                              WindowHandler handler)
{
    return {K::Command, name, parent, text, "", "", handler, false, true};
}

// A divider inside the menu parent, captioned "-" and with an empty object name, so no lookup by
// object name can return it. A hidden divider appears once in the table: the right-button menu's
// first separator, next to the hidden "Speed this page" entry.
constexpr CommandEntry separator(const char *parent, bool hidden = false)
{
    return {K::Separator, "", parent, "-", "", "", {}, hidden};
}

// An entry kept in its menu but never shown, with nothing to run.
constexpr CommandEntry hiddenEntry(const char *name, const char *parent, const char *text)
{
    // The handler stays empty and checkable stays off. It is used for Today Tips in Help and for
    // "Speed this page" in the right-button menu.
    return {K::Command, name, parent, text, "", "", {}, true};
}

// Entries stand in the order they appear in their menu.
const auto kTable = std::to_array<CommandEntry>({
    menu("menuFile", "", "&File"),
    menu("menuNew", "menuFile", "&New"),
    command("menuNewBlank", "menuNew", "&Blank", "Ctrl+N", &Tabs::NewTab, "KeyNew"),
    command("menuNewCurrent", "menuNew", "&Current", "", &Tabs::newTabWithCurrentAddress),
    command("menuNewHome", "menuNew", "&Home", "", &Tabs::newTabWithHomePage),
    command("menuNewClipboard", "menuNew", "C&lipboard", "", &Tabs::newTabWithClipboard),
    command("menuOpen", "menuFile", "&Open...", "Ctrl+O", &T::OpenLocalFile, "KeyOpen"),
    command("menuSaveAs", "menuFile", "&Save As...", "Ctrl+S", &T::SaveAs),
    menu("menuSave", "menuFile", "S&ave"),
    command("menuSaveWoImage", "menuSave", "&Save Without Image", "", &T::SaveWithoutImage),
    command("menuSaveOnlyText", "menuSave", "Save &Only Text", "", &T::SaveOnlyText),
    command("menuQuickSave", "menuFile", "&Quick Save", "F6", &T::QuickSave, "KeySave"),
    // The quick-saved pages are listed below the separator when the File menu opens.
    menu("menuQuickOpen", "menuFile", "Q&uick Open"),
    command("menuOpenFolders", "menuQuickOpen", "&Open this Folder", "", &T::OpenQuickFolder),
    separator("menuQuickOpen"),
    separator("menuFile"),
    command("menuClose", "menuFile", "&Close", "Ctrl+W", &Tabs::CloseTab),
    command("menuCloseAll", "menuFile", "C&lose All", "Ctrl+F12", &Tabs::CloseAllTabs),
    separator("menuFile"),
    command("MenuPageSetup", "menuFile", "Page Set&up...", "", &T::PageSetup),
    command("menuPrint", "menuFile", "&Print...", "", &T::Print, "KeyPrint"),
    command("menuPreview", "menuFile", "Print Pre&view...", "", &T::PrintPreview, "KeyPrintView"),
    separator("menuFile"),
    command("menuBoss", "menuFile", "&Boss", "F12", &T::Boss),
    separator("menuFile"),
    command("menuProperties", "menuFile", "P&roperties", "", &T::Properties),
    {K::Command, "menuOffline", "menuFile", "&Work Offline", "", "KeyOffline", &T::ToggleOffline,
     false, true},
    command("menuExitSave", "menuFile", "E&xit And Save", "", &T::ExitAndSave),
    command("menuExit", "menuFile", "&Exit", "", &T::Exit),

    menu("menuEdit", "", "&Edit"),
    command("menuUndoClose", "menuEdit", "U&ndo Close", "", &T::UndoClose),
    separator("menuEdit"),
    command("menuAddToSl2", "menuEdit", "Add to &Blacklist", "F8", &T::AddToBlacklist),
    command("menuatf2", "menuEdit", "Add to F&avorites", "F9", &T::AddToFavorites),
    command("menuatm2", "menuEdit", "Add to &Groups", "F7", &T::AddPageToGroup),
    separator("menuEdit"),
    command("menuCut", "menuEdit", "C&ut", "", &T::Cut, "KeyCut"),
    command("menuCopy", "menuEdit", "&Copy", "", &T::Copy, "KeyCopy"),
    command("menuPaste", "menuEdit", "&Paste", "", &T::Paste, "KeyPaste"),
    separator("menuEdit"),
    command("menuSelectAll", "menuEdit", "&Select All", "Ctrl+A", &T::SelectAll),
    separator("menuEdit"),
    command("menuFind", "menuEdit", "&Find (on this page)...", "Ctrl+F", &T::FindOnPage),

    menu("menuView", "", "&View"),
    {K::Command, "menuPlugBar", "menuView", "P&lug-In Bar", "Ctrl+I", "", &T::TogglePlugInBar,
     false, true},
    menu("menuTRmouse", "menuView", "&Toolbar"),
    toggle("menuStandardButtons", "menuTRmouse", "&Standard Buttons", &T::ToggleToolbarBand),
    toggle("menuAddressBar", "menuTRmouse", "&Address Bar", &T::ToggleAddressBand),
    toggle("menuLinksBar", "menuTRmouse", "&Links Bar", &T::ToggleLinksBand),
    separator("menuTRmouse"),
    command("menuRMCustomiz", "menuTRmouse", "&Customize...", "", &T::CustomizeToolbar),
    separator("menuView"),
    menu("menuGoTo", "menuView", "&Go To"),
    command("menuBack", "menuGoTo", "&Back", "", &Tabs::goBack, "KeyBack"),
    command("menuForward", "menuGoTo", "&Forward", "", &Tabs::goForward, "KeyForward"),
    command("menuHomePage", "menuGoTo", "&Home Page", "", &Tabs::goHome, "KeyHome"),
    command("menuStop", "menuView", "&Stop", "", &Tabs::stop, "KeyStop"),
    command("menuStopAll", "menuView", "St&op All", "", &Tabs::StopAll),
    command("menuRefresh", "menuView", "&Refresh", "F5", &Tabs::refresh, "KeyRefresh"),
    command("menuRefreshAll", "menuView", "Refres&h All", "", &Tabs::RefreshAll),
    separator("menuView"),
    command("menuPreviousTab", "menuView", "&Previous Tab", "F2", &Tabs::previousTab),
    command("menuNextTab", "menuView", "&Next Tab", "F3", &Tabs::nextTab),
    separator("menuView"),
    // Marked with the page's level and encoding when the View menu opens.
    menu("menuTextSize", "menuView", "Te&xt Size"),
    command("menuLargest", "menuTextSize", "&Largest", "", IndexedHandler{&T::SetTextSize, 4}, "",
            true),
    command("menuLarge", "menuTextSize", "L&arge", "", IndexedHandler{&T::SetTextSize, 3}, "",
            true),
    command("menuMedium", "menuTextSize", "Me&dium", "", IndexedHandler{&T::SetTextSize, 2}, "",
            true),
    command("menuSmaller", "menuTextSize", "&Smaller", "", IndexedHandler{&T::SetTextSize, 1}, "",
            true),
    command("menuSmallest", "menuTextSize", "S&mallest", "", IndexedHandler{&T::SetTextSize, 0}, "",
            true),
    separator("menuView"),
    // Never shown and without entries: it only keeps its place in the menu.
    menu("menuSystemFolder", "menuView", "System Fol&der", true),
    menu("menuPageLanuage", "menuView", "&Encoding"),
    command("menuEnCode0", "menuPageLanuage", "Western (Windows)", "",
            IndexedHandler{&T::SetPageEncoding, 0}, "", true),
    command("menuEnCode1", "menuPageLanuage", "Western (ISO)", "",
            IndexedHandler{&T::SetPageEncoding, 1}, "", true),
    command("menuEnCode2", "menuPageLanuage", "Central European (ISO)", "",
            IndexedHandler{&T::SetPageEncoding, 2}, "", true),
    command("menuEnCode3", "menuPageLanuage", "Japanese (Shift-JIS)", "",
            IndexedHandler{&T::SetPageEncoding, 3}, "", true),
    command("menuEnCode4", "menuPageLanuage", "Japanese (EUC)", "",
            IndexedHandler{&T::SetPageEncoding, 4}, "", true),
    command("menuEnCode5", "menuPageLanuage", "Simplified Chinese (GB2312)", "",
            IndexedHandler{&T::SetPageEncoding, 5}, "", true),
    command("menuEnCode6", "menuPageLanuage", "Simplified Chinese (HZ)", "",
            IndexedHandler{&T::SetPageEncoding, 6}, "", true),
    command("menuEnCode7", "menuPageLanuage", "Traditional Chinese", "",
            IndexedHandler{&T::SetPageEncoding, 7}, "", true),
    command("menuEnCode8", "menuPageLanuage", "Korean (KSC5601)", "",
            IndexedHandler{&T::SetPageEncoding, 8}, "", true),
    separator("menuView"),
    command("menuSource", "menuView", "Sour&ce", "", &T::ShowPageSource),
    command("MenuPageText", "menuView", "Page &Text", "", &T::ShowPageText),
    {K::Command, "menuFullScreen", "menuView", "&Full Screen", "F11", "KeyFullScreen",
     &T::ToggleFullScreen, false, true},
    separator("menuView"),
    // Filled with the recommended sites (tjwz) when the window is built.
    menu("menuGoodWebSite", "menuView", "Good Web Site"),

    // Filled with the translation services (menuRran) when the window is built.
    menu("menuTranslate", "", "T&ranslate"),

    menu("menuOptions", "", "&Options"),
    {K::Command, "menuStatusFilter", "menuOptions", "&Disable Effect of StatusBar", "F4", "",
     &T::ToggleStatusFilter, false, true},
    menu("menuClear", "menuOptions", "Cl&ear"),
    command("menuAddresses", "menuClear", "&Addresses", "", &T::ClearAddresses),
    command("menuClearHistory", "menuClear", "&History", "", &T::ClearHistory),
    command("menuCookies", "menuClear", "C&ookies", "", &T::ClearCookies),
    separator("menuOptions"),
    // The stored proxies (Proxy) follow the separator, added at start and
    // after the options are confirmed.
    menu("MenuProxy", "menuOptions", "&Proxy"),
    command("Proxy", "MenuProxy", "&Use Proxy", "", IndexedHandler{&T::ProxyMenuClick, 0}, "",
            true),
    separator("MenuProxy"),
    menu("menuDownload", "menuOptions", "&Download"),
    {K::Command, "menuIE", "menuDownload", "Load Default", "", "", &T::LoadDefaultDownload, false,
     true},
    {K::Command, "menuFlashGet", "menuDownload", "FlashGet", "", "", &T::DownloadWithFlashGet,
     false, true},
    {K::Command, "menuNetants", "menuDownload", "Netants", "", "", &T::DownloadWithNetants, false,
     true},
    separator("menuOptions"),
    command("menuLoadImages", "menuOptions", "Load &Images", "", IndexedHandler{&T::ToggleMedia, 0},
            "KeyLoadImage", true),
    command("menuLoadViedos", "menuOptions", "Load &Viedos", "", IndexedHandler{&T::ToggleMedia, 1},
            "", true),
    command("menuLoadSounds", "menuOptions", "Load &Sounds", "", IndexedHandler{&T::ToggleMedia, 2},
            "", true),
    command("menuLoadAnimations", "menuOptions", "Load &Animations", "",
            IndexedHandler{&T::ToggleMedia, 3}, "", true),
    separator("menuOptions"),
    command("menuShitList", "menuOptions", "Organize &Blacklist...", "", &T::OrganizeBlacklist),
    command("menuCustomize", "menuOptions", "C&ustomize ToolBar...", "", &T::CustomizeToolbar),
    // Never shown and without entries: it only keeps its place in the menu.
    menu("menuBackPicture", "menuOptions", "Background &Picture", true),
    separator("menuOptions"),
    command("menuDefauleBrowser", "menuOptions", "&Make As Default Browser", "",
            &T::RegisterAsDefaultBrowser),
    separator("menuOptions"),
    // Filled with one entry per language file at start.
    menu("menuStLanguage", "menuOptions", "&Language"),
    separator("menuOptions"),
    command("menuInternetOptions", "menuOptions", "&Internet Options...", "",
            &T::ShowInternetOptions),
    command("menuBrivaneOptions", "menuOptions", "&Brivane Options...", "", &T::OpenOptions,
            "KeySetting"),

    // The group entries (Groups) are added below the separator at start.
    menu("menuLumoGroups", "", "&Groups"),
    command("menuOrganizeGroups", "menuLumoGroups", "&Organize Groups", "", &T::OrganizeGroups),
    separator("menuLumoGroups"),

    // The plug-ins' items (PlugTools) and the external tools (ExeTools) follow
    // the drop box, each list after a separator, added at start.
    menu("menuTools", "", "&Tools"),
    command("menuSlBe", "menuTools", "Send &Link by Email...", "", &T::SendLinkByEmail),
    // Filled with the desktop's mail programs (Mail) at start.
    menu("menuEMail", "menuTools", "&E-Mail"),
    {K::Command, "menuDrag", "menuTools", "&DragTool", "", "KeyDrag", &T::ToggleDropBox, false,
     true},
    command("menuDownloads", "menuTools", "Do&wnloads", "Ctrl+Shift+Y", &T::ShowDownloads),

    // "Folder" becomes the favorites folder's submenu at start; the
    // favorites (Mylove) follow the last separator.
    menu("menuMylove", "", "F&avorites"),
    command("menuAddtoMyLove", "menuMylove", "&Add to Favorites...", "", &T::AddToFavorites,
            "KeyAddToFavorites"),
    command("menuOrganizeMyLove", "menuMylove", "&Organize Favorites...", "",
            &T::OrganizeFavorites),
    separator("menuMylove"),
    command("menuImportFavorites", "menuMylove", "&Import Favorites", "", &T::ImportFavorites),
    command("menuExportFavorites", "menuMylove", "&Export Favorites", "", &T::ExportFavorites),
    separator("menuMylove"),
    menu("menuFlord", "menuMylove", "Folder"),
    separator("menuMylove"),
    // The side bar's favorites at the cursor: an entry of the menu bar itself.
    command("menuFavorites", "", "&List", "", &T::ShowFavoritesList),

    menu("MenuHelp", "", "&Help"),
    command("menuHelpTopics", "MenuHelp", "&Help Topics", "F1", &T::HelpTopics),
    hiddenEntry("menuTodayTips", "MenuHelp", "&Today Tips"),
    {K::Command, "menuReadme", "MenuHelp", "&Readme", "", "", &T::OpenReadme, true},
    separator("MenuHelp"),
    menu("menuHelpEMail", "MenuHelp", "&EMail"),
    command("menuSupport", "menuHelpEMail", "&Support", "", &T::MailSupport),
    command("menuBugReport", "menuHelpEMail", "&BugReport", "", &T::MailBugReport),
    command("menuCooperative", "menuHelpEMail", "&Cooperative", "", &T::MailCooperative),
    command("menuOthers", "menuHelpEMail", "&Others", "", &T::MailOthers),
    menu("menuOnTheWeb", "MenuHelp", "&Brivane on the Web"),
    command("menuProductHomePage", "menuOnTheWeb", "&Home Page", "", &T::OpenProductHomePage),
    separator("MenuHelp"),
    command("menuCheckNewVersion", "MenuHelp", "&Check New Version", "", &T::CheckNewVersion),
    separator("MenuHelp"),
    command("menuAbout", "MenuHelp", "&About...", "", &T::ShowAbout),

    // The tab strip's right-button menu: never shown in the menu bar.
    menu("menuRMouse", "", "RightMouse", true),
    hiddenEntry("menuSpeedPage", "menuRMouse", "Speed this page"),
    separator("menuRMouse", true),
    command("menuAddShitList", "menuRMouse", "Add to &Blacklist", "", &T::AddToBlacklist),
    command("menuAddFavorites", "menuRMouse", "Add to F&avorites", "", &T::AddToFavorites),
    command("menuAddLumoGroups", "menuRMouse", "Add to &Groups", "", &T::AddPageToGroup),
    separator("menuRMouse"),
    command("menuRMouseRefresh", "menuRMouse", "&Refresh", "", &Tabs::refresh),
    command("menuRMouseStop", "menuRMouse", "&Stop", "", &Tabs::stop),
    separator("menuRMouse"),
    command("menuRMouseClose", "menuRMouse", "&Close", "", &Tabs::CloseTab),

    // The side bar's pages behind the toolbar keys, held pressed while shown,
    // and the list of installed plug-ins: no menu of the menu bar shows them.
    menu("menuSideBar", "", "Side Bar", true),
    {K::Command, "menuSideSearch", "menuSideBar", "&Search Bar", "", "KeySearch", &T::ShowSearchBar,
     false, true},
    {K::Command, "menuSideFavorites", "menuSideBar", "&Favorites Bar", "", "KeyFavorites",
     &T::ShowFavoritesBar, false, true},
    {K::Command, "menuSideHistory", "menuSideBar", "&History Bar", "", "KeyHistory",
     &T::ShowHistoryBar, false, true},
    command("menuPlugIns", "menuSideBar", "P&lug-Ins...", "", &T::OpenPlugInPage),

    // Keys without a menu entry of their own, as browsers have them.
    menu("menuKeys", "", "Keys", true),
    command("menuBackKey", "menuKeys", "&Back", "Alt+Left", &Tabs::goBack),
    command("menuForwardKey", "menuKeys", "&Forward", "Alt+Right", &Tabs::goForward),
    command("menuHomePageKey", "menuKeys", "&Home Page", "Alt+Home", &Tabs::goHome),
    command("menuStopKey", "menuKeys", "&Stop", "Esc", &Tabs::stop),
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
    // Toolbar keys that start programs: the default mail program, the two
    // download managers.
    command("menuKeyEMail", "menuKeys", "&E-Mail", "", &T::RunMailCommand, "KeyEMail"),
    command("menuKeyNetants", "menuKeys", "Netants", "", &T::RunNetAnts, "KeyNetants"),
    command("menuKeyFlashGet", "menuKeys", "FlashGet", "", &T::RunFlashGet, "KeyFlashGet"),
    command("menuKeyProxy", "menuKeys", "&Proxy", "", &T::PopUpProxyMenu, "KeyProxy"),
    command("menuKeyFontSize", "menuKeys", "Te&xt Size", "", &T::PopUpTextSizeMenu, "KeyFontSize"),
    command("menuKeyEncode", "menuKeys", "&Encoding", "", &T::PopUpEncodingMenu, "KeyEncode"),
    command("menuPrintKey", "menuKeys", "&Print...", "Ctrl+P", &T::Print),
    command("menuTextLargerKey", "menuKeys", "Larger Text", "Ctrl++", &T::TextSizeLarger),
    command("menuTextLargerEqualKey", "menuKeys", "Larger Text", "Ctrl+=", &T::TextSizeLarger),
    command("menuTextSmallerKey", "menuKeys", "Smaller Text", "Ctrl+-", &T::TextSizeSmaller),
    command("menuTextResetKey", "menuKeys", "Normal Text Size", "Ctrl+0", &T::TextSizeReset),
});

} // namespace

// Returns a read-only view of the whole array. The array lives for the whole run, so the span
// never dangles. Walking it in order yields entries in the order they stand in their menus. In
// this table every menu comes before its own entries, for example menuFile, then menuNew, then
// menuNewBlank, so a walker meets each parent before any child. No two entries share a shortcut,
// although several shortcuts in the hidden Keys menu run the same handler as a visible entry, such
// as Ctrl+T and Ctrl+N both opening a blank tab.
std::span<const CommandEntry> commandTable()
{
    return kTable;
}

// A byte-for-byte, case-sensitive match in table order. Every non-empty key in this table sits on
// exactly one entry, so the first match is the only one. For example, "KeyNew" returns
// menuNewBlank, which runs TabCommands::NewTab, while "keynew" and any key not in the table return
// null.
const CommandEntry *findByToolbarKey(const char *key)
{
    // Most entries carry an empty toolbarKey. Without this guard an empty key would match the
    // first of them, the File menu itself, and a null key would be passed to strcmp, which needs a
    // valid string.
    if (!key || !*key)
        return nullptr;
    for (const CommandEntry &entry : kTable)
        if (std::strcmp(entry.toolbarKey, key) == 0)
            return &entry;
    return nullptr;
}

// An entry matches only when its variant holds an IndexedHandler and both its member and its index
// are equal. The defaulted == compares run and then index, and the variant's == first checks which
// alternative each side holds. For example, (&CommandTarget::SetTextSize, 2) gives menuMedium and
// (&CommandTarget::ToggleMedia, 0) gives menuLoadImages. (&CommandTarget::ProxyMenuClick, 2) gives
// null, because only index 0 of the Proxy menu is in the table.
const CommandEntry *findIndexed(void (CommandTarget::*run)(int), int index)
{
    // Wrapping the pair in a CommandHandler first lets one == test each entry's variant directly.
    // Entries holding a WindowHandler, a TabHandler or nothing always compare unequal.
    const CommandHandler wanted = IndexedHandler{run, index};
    // Each (member, index) pair occurs once in this table: text sizes 0 to 4, encodings 0 to 8,
    // proxy 0 and media 0 to 3. The first match is therefore the only one.
    for (const CommandEntry &entry : kTable)
        if (entry.handler == wanted)
            return &entry;
    return nullptr;
}

// An exact, case-sensitive match on objectName, first in table order. For example, "menuMedium"
// returns the Medium text size entry and "menumedium" returns null.
const CommandEntry *findByObjectName(const char *objectName)
{
    // Every separator carries an empty object name. Rejecting an empty name here keeps the scan
    // from returning the first separator in the table, the one inside Quick Open. It also keeps a
    // null pointer away from strcmp.
    if (!objectName || !*objectName)
        return nullptr;
    for (const CommandEntry &entry : kTable)
        if (std::strcmp(entry.objectName, objectName) == 0)
            return &entry;
    return nullptr;
}
