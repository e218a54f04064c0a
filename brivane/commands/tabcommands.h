#pragma once
// The commands of the command table that act on the tabs and on the current
// view. The tab manager implements them, so menus, shortcuts and toolbar
// keys reach it directly.

class TabCommands
{
public:
    virtual ~TabCommands() = default;

    virtual void NewTab() = 0;
    virtual void newTabWithCurrentAddress() = 0;
    virtual void newTabWithHomePage() = 0;
    virtual void newTabWithClipboard() = 0;
    virtual void CloseTab() = 0;
    virtual void CloseAllTabs() = 0;
    virtual void previousTab() = 0;
    virtual void nextTab() = 0;

    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void goHome() = 0;
    virtual void stop() = 0;
    virtual void refresh() = 0;
    virtual void StopAll() = 0;
    virtual void RefreshAll() = 0;
};
