#include "brivane/plugins/plugincommandchannel.h"

#include "brivane/plugins/plugincall.h"
#include "brivane/plugins/plugintable.h"

#include <QObject>

namespace {

std::optional<QString> command(QObject *object)
{
    const std::optional<QVariant> value = PlugInCall::property(object, "BrivaneCommand");
    if (!value)
        return std::nullopt;
    return value->toString();
}

} // namespace

void PlugInCommandChannel::PollPlugInCommands()
{
    for (int slot = 1; slot <= m_table.count(); ++slot)
        serve(slot);
}

void PlugInCommandChannel::serve(int slot)
{
    // Opening an address or toggling the bar lets events run, and a scan in
    // them may replace the slot's object: each test reads the slot afresh.
    const auto object = [this, slot] { return m_table.at(slot); };

    if (command(object()) == kOpenUrl) {
        const QString address =
            PlugInCall::property(object(), "CommandStr").value_or(QVariant()).toString();
        // Cleared first, so an address that opens with events running is not
        // opened again by a poll inside them.
        PlugInCall::setProperty(object(), "BrivaneCommand", QString());
        PlugInCall::setProperty(object(), "CommandStr", QString());
        m_actions.openAddress(address);
    }
    if (command(object()) == kClosePlugInBar) {
        PlugInCall::setProperty(object(), "BrivaneCommand", QString());
        if (m_actions.barOpen())
            m_actions.toggleBar();
    }
    if (command(object()) == kRefresh) {
        PlugInProtocol::tellCurrentPage(object(), m_actions.currentPage());
        PlugInCall::setProperty(object(), "BrivaneCommand", QString());
    }
}
