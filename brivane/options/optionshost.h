#pragma once
// What the options dialog reaches of the main window when OK applies the
// saved settings at once. The window implements it; tests may record calls.
// Each call reads what it needs from the store, which OK has written before.

#include "brivane/window/tabs/tabstyle.h"

#include <QString>

class OptionsHost
{
public:
    virtual ~OptionsHost() = default;

    // Tabs at the top or bottom of the pages; called while the dialog loads
    // too, so the window shows the placement being chosen.
    virtual void placeTabs(TabPlacement placement) = 0;
    virtual void setTabStyle(TabStyle style) = 0;
    // The in-memory copies of the tab manager: always open a new tab, and
    // the number of characters kept in a cut tab caption.
    virtual void setOpenInNewTab(bool on) = 0;
    virtual void setCaptionLength(int length) = 0;
    // Gives the toolbar's rebar and the close bar their skin pictures.
    virtual void applySkins(const QString &toolbarSkin, const QString &closebarSkin) = 0;
    // Whether the desktop has the program as its default browser now,
    // whoever made it so; registers it, or withdraws it.
    virtual bool isDefaultBrowser() const = 0;
    virtual void registerDefaultBrowser(bool on) = 0;
    virtual void rebuildToolsMenu() = 0;
    virtual void rebuildProxyMenu() = 0;
    // The window caption's prefix after "Tile" changed.
    virtual void applyCaptionPrefix(const QString &tile) = 0;
    virtual void buildToolbar() = 0;
    virtual void relayout() = 0;
};
