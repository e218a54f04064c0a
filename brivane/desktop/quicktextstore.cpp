/*
 * Keeps the drop box's texts and window place in the settings store reached through the shared
 * Configuration. load reads the numbered entries through StoredList until one is missing, up to
 * kMaxEntries, and save replaces the whole list in one batch. The place is stored as two text
 * values that edgeOf parses back, and place gives it only when both of them parse.
 */
#include "brivane/desktop/quicktextstore.h"

#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/storedlist.h"

#include <cmath>

namespace {

const QString kEntryPrefix = QStringLiteral("QkText");

std::optional<int> edgeOf(const QString &text)
{
    bool ok = false;
    const double edge = text.trimmed().toDouble(&ok);
    // Beyond any screen: a damaged value, not a place.
    if (!ok || !std::isfinite(edge) || std::abs(edge) > 1e8)
        return std::nullopt;
    // Rounds halves away from zero, so " 1234.5 " gives 1235. The 1e8 bound also keeps the result
    // well inside int.
    return static_cast<int>(std::lround(edge));
}

} // namespace

QStringList QuickTextStore::load() const
{
    return StoredList::readUntilMissing(m_configuration.store(), Settings::QuickTextKey,
                                        kEntryPrefix, kMaxEntries);
}

void QuickTextStore::save(const QStringList &entries)
{
    // In one transaction: a kill in between never leaves a cut list.
    SettingsStore &store = m_configuration.store();
    SettingsStore::Batch batch(store);
    // Deleting the subkey first drops entries past the new end: five stored texts saved back as
    // three leave no QkText3 or QkText4.
    batch.DeleteKey(Settings::QuickTextKey);
    batch.CreateKey(Settings::QuickTextKey);
    for (qsizetype i = 0; i < entries.size(); ++i)
        batch.WriteText(Settings::QuickTextKey, kEntryPrefix + QString::number(i), entries.at(i));
    store.Commit(batch);
}

std::optional<QPoint> QuickTextStore::place() const
{
    const std::optional<int> left = edgeOf(m_configuration.read(Settings::QkLeft));
    const std::optional<int> top = edgeOf(m_configuration.read(Settings::QkTop));
    if (!left || !top)
        return std::nullopt;
    return QPoint(*left, *top);
}

void QuickTextStore::savePlace(QPoint twips)
{
    m_configuration.store().CreateKey(Settings::Root);
    m_configuration.write(Settings::QkLeft, QString::number(twips.x()));
    m_configuration.write(Settings::QkTop, QString::number(twips.y()));
}
