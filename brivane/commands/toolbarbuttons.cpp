/*
 * Holds the toolbar's fixed button table and its drop-down lists, and answers lookups by position
 * and by key. Each row is built by button() or separator() in position order, so the button at
 * position p is kButtons[p - 1]. toolbarButtonAt depends on that order, and the static_assert
 * keeps the count in step with kToolbarButtonCount. Drop-down buttons hold spans over the static
 * item arrays above, which live for the whole program. toolbarDropItemByKey searches those spans
 * across every button.
 */
#include "brivane/commands/toolbarbuttons.h"

#include <array>
#include <cstring>

namespace {

using Kind = ToolbarButton::Kind;

// Items of the New button's drop-down in list order, each with a caption whose "&" marks its
// access key.
constexpr auto kNewItems = std::to_array<ToolbarDropItem>({
    {"&Blank", "bmBlank", "menuNewBlank"},
    {"&Current", "bmCurrent", "menuNewCurrent"},
    {"&Home", "bmHome", "menuNewHome"},
    {"C&lipboard", "bmClip", "menuNewClipboard"},
});
// The home pages follow, added each time the list opens.
constexpr auto kHomeItems = std::to_array<ToolbarDropItem>({{"&Open All", "bmOpenAll"}});
// Items of the Add button's drop-down; their keys are what toolbarDropItemByKey matches.
constexpr auto kAddItems = std::to_array<ToolbarDropItem>({
    {"F&avorites", "AddFavorites", "menuAddtoMyLove"},
    {"Lumo&Groups", "AddLumoGroup", "menuatm2"},
    {"&ShitList", "bmShitList", "menuAddToSl2"},
});

// Passes the fields in the order ToolbarButton's members take them. `items` is the last parameter
// so that buttons without a list can leave it out, but it is stored before the two flags.
constexpr ToolbarButton button(int position, const char *key, Kind kind, const char *caption,
                               const char *tooltip, const char *description, const char *icon,
                               bool firstStart, bool restore,
                               std::span<const ToolbarDropItem> items = {})
{
    return {position, key, kind, caption, tooltip, description, icon, items, firstStart, restore};
}

// A separator has an empty key, so the key lookups never return it; `shown` sets both flags at
// once.
constexpr ToolbarButton separator(int position, bool shown = true)
{
    return {position, "", Kind::Separator, "", "", kSeparatorDescription, "", {}, shown, shown};
}

// Rows must stay in rising position order from 1 with no gaps, because toolbarButtonAt indexes by
// position - 1; a row out of order makes position and index disagree with no error. Separator 30
// is the only separator built with both flags false. Buttons 31 and 34 pass true for the first
// flag and false for the second.
const auto kButtons = std::to_array<ToolbarButton>({
    button(1, "KeyNew", Kind::DropDown, "New", "New", "New", "document-new", true, true, kNewItems),
    separator(2),
    button(3, "KeyBack", Kind::Plain, "Back", "Back", "Back", "go-previous", true, true),
    button(4, "KeyForward", Kind::Plain, "Forward", "Forward", "Forward", "go-next", true, true),
    button(5, "KeyStop", Kind::Plain, "Stop", "Stop", "Stop", "process-stop", true, true),
    button(6, "KeyRefresh", Kind::Plain, "Refresh", "Refresh", "Refresh", "view-refresh", true,
           true),
    button(7, "KeyHome", Kind::DropDown, "Home", "Home", "Home", "go-home", true, true, kHomeItems),
    separator(8),
    button(9, "KeySearch", Kind::TwoState, "Search", "Search", "Search", "system-search", true,
           true),
    button(10, "KeyFavorites", Kind::TwoState, "Favorites", "Favorites", "Favorites", "starred",
           true, true),
    button(11, "KeyHistory", Kind::TwoState, "History", "History", "History",
           "document-open-recent", true, true),
    separator(12),
    button(13, "KeyOpen", Kind::Plain, "Open", "Open", "Open HTML File", "document-open", false,
           false),
    button(14, "KeySave", Kind::Plain, "Save", "Save", "Save Web page", "document-save", false,
           false),
    button(15, "KeyAddToFavorites", Kind::DropDown, "Add", "Add", "Add to Favorites",
           "bookmark-new", false, false, kAddItems),
    button(16, "KeySetting", Kind::Plain, "Setting", "Setting", "Setting", "preferences-system",
           true, true),
    button(17, "KeyProxy", Kind::Plain, "Proxy", "Proxy", "Proxy", "network-wired", false, false),
    button(18, "KeyLoadImage", Kind::TwoState, "Image", "Image", "Load Images", "image-x-generic",
           true, true),
    separator(19),
    button(20, "KeyEMail", Kind::Plain, "EMail", "E-Mail", "E-Mail", "mail-message-new", true,
           true),
    button(21, "KeyFullScreen", Kind::TwoState, "Full", "Full Screen", "Full Screen",
           "view-fullscreen", true, true),
    button(22, "KeyFontSize", Kind::Plain, "Size", "Text Size", "Text Size", "zoom-in", false,
           false),
    button(23, "KeyEncode", Kind::Plain, "Encode", "Encode", "Encoding",
           "preferences-desktop-locale", false, false),
    button(24, "KeyPrint", Kind::Plain, "Print", "Print", "Print", "document-print", false, false),
    button(25, "KeyPrintView", Kind::Plain, "View", "View", "Print Preview",
           "document-print-preview", false, false),
    separator(26),
    button(27, "KeyCopy", Kind::Plain, "Copy", "Copy", "Copy", "edit-copy", false, false),
    button(28, "KeyCut", Kind::Plain, "Cut", "Cut", "Cut", "edit-cut", false, false),
    button(29, "KeyPaste", Kind::Plain, "Paste", "Paste", "Paste", "edit-paste", false, false),
    separator(30, false),
    button(31, "KeyNetants", Kind::Plain, "Netants", "Netants", "NetAnts", "emblem-downloads", true,
           false),
    button(32, "KeyFlashGet", Kind::Plain, "FlashGet", "FlashGet", "FlashGet", "go-down", false,
           false),
    button(33, "KeyDrag", Kind::TwoState, "Drag", "Drag Tool", "Drag Tool", "edit-select-all", true,
           true),
    button(34, "KeyOffline", Kind::TwoState, "Offline", "Offline", "Offline", "network-offline",
           true, false),
});
// Checks only the count, not the positions.
static_assert(kButtons.size() == kToolbarButtonCount);

} // namespace

std::span<const ToolbarButton> toolbarButtons()
{
    // The span covers every row, separators included, in position order.
    return kButtons;
}

const ToolbarButton *toolbarButtonAt(int position)
{
    // Out-of-range positions, including 0 and negatives, give nullptr; position 3, for example,
    // gives kButtons[2], the Back button.
    return position >= 1 && position <= kToolbarButtonCount ? &kButtons[position - 1] : nullptr;
}

const ToolbarButton *toolbarButtonByKey(const char *key)
{
    // Null and empty keys are refused first, which also keeps separators, whose key is empty, from
    // ever matching.
    if (!key || !*key)
        return nullptr;
    // Keys are compared as C strings, case-sensitively, and the first matching row wins.
    for (const ToolbarButton &entry : kButtons)
        if (std::strcmp(entry.key, key) == 0)
            return &entry;
    return nullptr;
}

const ToolbarDropItem *toolbarDropItemByKey(const char *key)
{
    if (!key || !*key)
        return nullptr;
    // Buttons without a list have an empty span, so only the three drop-down buttons contribute
    // items; a key shared by two items returns the item of the earlier button.
    for (const ToolbarButton &entry : kButtons)
        for (const ToolbarDropItem &item : entry.dropItems)
            if (std::strcmp(item.key, key) == 0)
                return &item;
    return nullptr;
}
