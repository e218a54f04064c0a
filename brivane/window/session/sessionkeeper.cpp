#include "brivane/window/session/sessionkeeper.h"

#include "brivane/settings/handover.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/session/pagelist.h"

namespace {
const QString kList = QStringLiteral("Url");
const QString kMark = QStringLiteral("Close");
} // namespace

SessionKeeper::SessionKeeper(SettingsStore &store, Addresses openAddresses)
    : m_store(store), m_openAddresses(std::move(openAddresses))
{}

bool SessionKeeper::reopenPending()
{
    return m_store.ReadNumber(Settings::BeforeCloseKey, kMark).is(1);
}

QStringList SessionKeeper::pagesToReopen()
{
    const QString list = m_store.ReadLongText(Settings::BeforeCloseKey, kList);
    if (list == kFailureMarker)
        return {};
    return PageList::reopenable(list);
}

void SessionKeeper::writePageList()
{
    if (!m_writing)
        return;
    const QString list = PageList::build(m_openAddresses());
    if (list == m_written)
        return;
    if (m_store.WriteText(Settings::BeforeCloseKey, kList, list))
        m_written = list;
}

void SessionKeeper::markRunning()
{
    if (m_writing)
        m_store.WriteNumber(Settings::BeforeCloseKey, kMark, 1);
}

void SessionKeeper::markClosed(bool keepPages)
{
    if (m_writing)
        m_store.WriteNumber(Settings::BeforeCloseKey, kMark, keepPages ? 1 : 0);
}

std::optional<QString> SessionKeeper::takeHandOver()
{
    // Taken and emptied in one transaction, so a second start waiting to
    // hand over its own command line never loses it to this clearing.
    const QString handed = HandOver(m_store).take();
    if (handed.isEmpty())
        return std::nullopt;
    return handed;
}
