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
    for (const QString &pattern : readPatterns())
        shitList.add(pattern);
}

bool BlacklistStore::BlacklistEnabled()
{
    return m_store.ReadNumber(Settings::BlacklistKey, kEnabled).is(1);
}

void BlacklistStore::writePatterns(const QStringList &patterns)
{
    m_store.CreateKey(Settings::BlacklistKey);
    for (int position = 0; position < patterns.size(); ++position)
        m_store.WriteText(Settings::BlacklistKey, valueName(position), patterns.at(position));
}

void BlacklistStore::replaceAll(const QStringList &patterns, bool enabled)
{
    m_store.DeleteKey(Settings::BlacklistKey);
    writePatterns(patterns);
    m_store.WriteNumber(Settings::BlacklistKey, kEnabled, enabled ? 1 : 0);
}
