#pragma once
// One declarative table for every menu, menu entry, separator, shortcut and
// toolbar key of the main window. Menus are built by walking it in order, the
// translation walk finds entries by their object names, and the toolbar
// dispatches its keys through it.

#include "brivane/commands/commandtarget.h"
#include "brivane/commands/tabcommands.h"

#include <span>
#include <variant>

using WindowHandler = void (CommandTarget::*)();
using TabHandler = void (TabCommands::*)();
// A window command that takes the position of its entry in a list of like
// entries (a text size level, an encoding).
struct IndexedHandler
{
    void (CommandTarget::*run)(int) = nullptr;
    int index = 0;
    bool operator==(const IndexedHandler &) const = default;
};
// Who runs an entry: the window, the tab manager, or nobody (menus, separators).
using CommandHandler = std::variant<std::monostate, WindowHandler, TabHandler, IndexedHandler>;

struct CommandEntry
{
    enum class Kind { Menu, Command, Separator };

    Kind kind;
    const char *objectName; // "menuFile", "menuNewBlank"; empty for separators
    const char *parent;     // object name of the menu it stands in; empty for the menu bar
    const char *text;       // English caption with its access key
    const char *shortcut;   // portable key sequence text, or empty
    const char *toolbarKey; // "KeyNew" ..., or empty
    CommandHandler handler;
    bool hidden = false;    // a menu kept out of the menu bar (pop-up only), or a hidden entry
    bool checkable = false; // the entry shows an on/off check
};

std::span<const CommandEntry> commandTable();

// The entry whose toolbar key is `key` (exact, case-sensitive), or null.
const CommandEntry *findByToolbarKey(const char *key);
const CommandEntry *findByObjectName(const char *objectName);
// The entry that runs `run` with this index, or null.
const CommandEntry *findIndexed(void (CommandTarget::*run)(int), int index);
