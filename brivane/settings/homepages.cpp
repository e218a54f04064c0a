/*
 * Reads the home page list and the start page, treating the failure marker as no value; an empty
 * or unreadable start page falls back on entry Home0.
 */
#include "brivane/settings/homepages.h"

#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/settings/storedlist.h"

namespace {
constexpr int kMaxHomePages = 255;
}

QStringList HomePages::list() const
{
    return StoredList::read(m_store, Settings::HomeKey, QStringLiteral("Home"), kMaxHomePages);
}

QString HomePages::startPage() const
{
    const QString start = m_store.ReadText(Settings::EngineMainKey, QStringLiteral("Start Page"));
    if (!start.isEmpty() && start != kFailureMarker)
        return start;
    // A failed read of Home0 gives the empty text, which is a blank page.
    const QString first =
        StoredList::readEntry(m_store, Settings::HomeKey, QStringLiteral("Home0"));
    return first == kFailureMarker ? QString() : first;
}
