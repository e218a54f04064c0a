#pragma once
// The command channel: a plug-in asks the host for something by writing a
// command into its own "BrivaneCommand" property (and the address of
// "OpenURL" into "CommandStr"); the host polls every slot five times a
// second. Each handled command is cleared; an unknown text is left alone and
// seen again at every poll. A command written twice before a poll is seen
// once, with the later value, since the channel holds one command per slot.

#include "brivane/plugins/pluginprotocol.h"

#include <functional>

class PlugInTable;

// What the host does for the commands.
struct PlugInCommandActions
{
    std::function<void(const QString &address)> openAddress;
    std::function<bool()> barOpen;
    std::function<void()> toggleBar;
    std::function<CurrentPage()> currentPage;
};

class PlugInCommandChannel
{
public:
    static inline const QString kOpenUrl = QStringLiteral("OpenURL");
    static inline const QString kClosePlugInBar = QStringLiteral("ClosePlugInBar");
    static inline const QString kRefresh = QStringLiteral("Refresh");

    PlugInCommandChannel(const PlugInTable &table, PlugInCommandActions actions)
        : m_table(table), m_actions(std::move(actions))
    {}

    // Serves slots 1 to the last, at most one command each.
    void PollPlugInCommands();
    // Serves one slot's command, if it has one.
    void serve(int slot);

private:
    const PlugInTable &m_table;
    PlugInCommandActions m_actions;
};
