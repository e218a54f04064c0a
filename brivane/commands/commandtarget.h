#pragma once
// What the menus, the toolbar and the shortcuts run on the main window (the
// tab commands are TabCommands). The command table binds entries to these
// members, so the compiler checks that every entry has a handler.

class CommandTarget
{
public:
    virtual ~CommandTarget() = default;

    // File
    virtual void Exit() = 0;
    virtual void ExitAndSave() = 0;
    virtual void Boss() = 0;

    // Edit
    virtual void UndoClose() = 0;
    virtual void AddToBlacklist() = 0;

    // View
    virtual void TogglePlugInBar() = 0;
    virtual void ToggleFullScreen() = 0;
    virtual void ToggleToolbarBand() = 0;
    virtual void ToggleAddressBand() = 0;
    virtual void ToggleLinksBand() = 0;
    virtual void FocusAddressBar() = 0;

    // Plug-ins: the side bar's pages (toolbar keys KeySearch, KeyFavorites,
    // KeyHistory; pressed or released) and its favorites list.
    virtual void ShowSearchBar() = 0;
    virtual void ShowFavoritesBar() = 0;
    virtual void ShowHistoryBar() = 0;
    virtual void ShowFavoritesList() = 0;
    // The installed plug-ins (the options' "Plug-In" page, in a window of its own).
    virtual void OpenPlugInPage() = 0;

    // Tools: the floating drop box (toolbar key KeyDrag), shown or hidden.
    virtual void ToggleDropBox() = 0;
    // Help
    virtual void ShowAbout() = 0;

    // Options
    virtual void ToggleStatusFilter() = 0;
    virtual void ClearAddresses() = 0;
    virtual void ClearHistory() = 0;
    virtual void OrganizeBlacklist() = 0;
};
