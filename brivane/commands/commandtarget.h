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

    // Options
    virtual void ToggleStatusFilter() = 0;
    virtual void ClearAddresses() = 0;
    virtual void OrganizeBlacklist() = 0;
};
