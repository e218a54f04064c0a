/*
 * The blacklist is mapped onto settings values. Reading goes through StoredList. Each write
 * gathers its changes in a SettingsStore::Batch that is committed in one call, so the key, the
 * patterns and the switch change together.
 */
#include "brivane/collections/blackliststore.h"

#include "brivane/collections/blacklist.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/settings/storedlist.h"

namespace {

const QString kEnabled = QStringLiteral("Enabled");
const QString kPatternPrefix = QStringLiteral("URL");

} // namespace

QString BlacklistStore::valueName(int position)
{
    return kPatternPrefix + QString::number(position);
}

QStringList BlacklistStore::readPatterns()
{
    return StoredList::read(m_store, Settings::BlacklistKey, kPatternPrefix, kMaxPatterns);
}

void BlacklistStore::LoadBlacklist(Blacklist &shitList)
{
    // Each pattern is sorted in by "add", so stored values that were edited out of order still
    // load sorted.
    for (const QString &pattern : readPatterns())
        shitList.add(pattern);
}

bool BlacklistStore::BlacklistEnabled()
{
    return m_store.ReadNumber(Settings::BlacklistKey, kEnabled).is(1);
}

void BlacklistStore::addPatterns(SettingsStore::Batch &batch, const QStringList &patterns)
{
    // Creating the key first means the values have a key to go under even when the key was never
    // stored before.
    batch.CreateKey(Settings::BlacklistKey);
    for (int position = 0; position < patterns.size(); ++position)
        batch.WriteText(Settings::BlacklistKey, valueName(position), patterns.at(position));
}

void BlacklistStore::writePatterns(const QStringList &patterns)
{
    SettingsStore::Batch batch(m_store);
    addPatterns(batch, patterns);
    m_store.Commit(batch);
}

void BlacklistStore::replaceAll(const QStringList &patterns, bool enabled)
{
    SettingsStore::Batch batch(m_store);
    // Deleting first drops values beyond the new list, which writePatterns alone would leave
    // behind: removing one of three patterns would otherwise keep a stale "URL2".
    batch.DeleteKey(Settings::BlacklistKey);
    addPatterns(batch, patterns);
    batch.WriteNumber(Settings::BlacklistKey, kEnabled, enabled ? 1 : 0);
    m_store.Commit(batch);
}
