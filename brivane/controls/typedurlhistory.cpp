/*
 * Reads and rewrites the typed-address key through SettingsStore. Reads go by enumeration position
 * through StoredList. Writes rewrite all 25 named values in one batch, so the stored list is
 * replaced as a whole.
 */
#include "brivane/controls/typedurlhistory.h"

#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/settings/storedlist.h"
#include "platform/addresscredentials.h"

namespace {

// Empty slots and unreadable ones (the failure marker) are skipped, so the returned list may be
// shorter than the positions read.
bool isUsable(const QString &value)
{
    return !value.isEmpty() && value != kFailureMarker;
}

} // namespace

TypedUrlHistory::TypedUrlHistory(SettingsStore &store) : m_store(store)
{}

QStringList TypedUrlHistory::load()
{
    m_store.CreateKey(Settings::TypedUrlsKey);
    return entries();
}

QStringList TypedUrlHistory::entries()
{
    QStringList list;
    for (int position = 0; position < kMaxEntries; ++position) {
        const QString value = valueAt(position);
        if (isUsable(value))
            list << value;
    }
    return list;
}

QStringList TypedUrlHistory::record(const QString &address)
{
    // The new address goes first, already stripped and lowered, so the exact-match test below
    // compares against its stored form.
    QStringList list{AddressCredentials::stripped(address).toLower()};
    for (int position = 0; position < kPositionsReadOnRecord; ++position) {
        const QString value = valueAt(position);
        if (isUsable(value) && value != list.first())
            list << value;
    }
    // In one transaction: a kill in between never leaves the list half shifted.
    SettingsStore::Batch batch(m_store);
    // Values url1 to url25 take list items 0 to 24. list.value gives an empty string past the end,
    // so with 3 entries, url4 to url25 are written empty.
    for (int number = 1; number <= kMaxEntries; ++number)
        batch.WriteText(Settings::TypedUrlsKey, QStringLiteral("url") + QString::number(number),
                        list.value(number - 1));
    m_store.Commit(batch);
    return list;
}

void TypedUrlHistory::clear()
{
    SettingsStore::Batch batch(m_store);
    // Deleting drops every value in the key, including any kept there by others. Recreating it at
    // once keeps the key present for record(), which never creates it.
    batch.DeleteKey(Settings::TypedUrlsKey);
    batch.CreateKey(Settings::TypedUrlsKey);
    m_store.Commit(batch);
}

QString TypedUrlHistory::valueAt(int position)
{
    return StoredList::readEntryAt(m_store, Settings::TypedUrlsKey, position);
}
