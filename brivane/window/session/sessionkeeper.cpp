#include "brivane/window/session/sessionkeeper.h"

#include "brivane/settings/handover.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/session/pagelist.h"
#include "platform/addresscredentials.h"

#include <algorithm>

namespace {
const QString kList = QStringLiteral("Url");
const QString kMark = QStringLiteral("Close");
// The list the last reopening run reopened, and how many runs in a row
// reopened it without closing in order since.
const QString kReopenedList = QStringLiteral("ReopenedUrl");
const QString kReopenRuns = QStringLiteral("ReopenRuns");
constexpr int kCrashedRunsBeforeHolding = 2;
} // namespace

SessionKeeper::SessionKeeper(SettingsStore &store, Addresses openAddresses)
    : m_store(store), m_openAddresses([open = std::move(openAddresses)] {
          // The list is kept in the store: it names no user names or passwords.
          QStringList addresses = open();
          for (QString &address : addresses)
              address = AddressCredentials::stripped(address);
          return addresses;
      })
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

bool SessionKeeper::reopenWithoutLoading()
{
    const QString list = m_store.ReadLongText(Settings::BeforeCloseKey, kList);
    const NumberRead counted = m_store.ReadNumber(Settings::BeforeCloseKey, kReopenRuns);
    const bool sameList = list != kFailureMarker &&
                          m_store.ReadLongText(Settings::BeforeCloseKey, kReopenedList) == list;
    const int crashedRuns = sameList && !counted.failed() ? std::max(*counted.value, 0) : 0;
    m_store.WriteText(Settings::BeforeCloseKey, kReopenedList, list);
    m_store.WriteNumber(Settings::BeforeCloseKey, kReopenRuns,
                        std::min(crashedRuns + 1, kCrashedRunsBeforeHolding + 1));
    return crashedRuns >= kCrashedRunsBeforeHolding;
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
    m_store.WriteNumber(Settings::BeforeCloseKey, kReopenRuns, 0);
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
