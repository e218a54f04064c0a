#pragma once
// The 34 positions of the standard toolbar `Toolbar1`, leftmost first: key,
// kind, caption, tooltip, description, icon and drop-down items, and whether
// the button shows at a first start and after "Restore". The keys are those
// the command table dispatches; separators carry no key of their own.

#include <span>

struct ToolbarDropItem
{
    const char *text; // English, with its access key
    const char *key;  // "bmBlank", ...
    // The menu entry whose command the item runs; empty for the items the
    // toolbar's own dispatch handles (the home list).
    const char *entry = "";
};

struct ToolbarButton
{
    enum class Kind { Plain, DropDown, TwoState, Separator };

    int position; // 1 = leftmost
    const char *key;
    Kind kind;
    const char *caption; // English; through the language file when shown
    const char *tooltip;
    const char *description;
    const char *icon; // freedesktop icon name
    std::span<const ToolbarDropItem> dropItems;
    bool firstStart; // shown in the set written at a first start
    bool restore;    // shown after the customisation dialog's "Restore"
};

std::span<const ToolbarButton> toolbarButtons();
// The button at `position` (1-based), or null.
const ToolbarButton *toolbarButtonAt(int position);
// The button with this key (exact, case-sensitive), or null.
const ToolbarButton *toolbarButtonByKey(const char *key);
// The drop-down item with this key on any button, or null.
const ToolbarDropItem *toolbarDropItemByKey(const char *key);

inline constexpr int kToolbarButtonCount = 34;
// The text the customisation dialog shows for a separator.
inline constexpr const char *kSeparatorDescription = "Spearator";
