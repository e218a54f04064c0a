/*
 * Holds one hidden flag per position in m_hidden and converts it to and from settings. load reads
 * each position's value, and save writes a fresh subkey through one batch committed at the end.
 * firstStart and restored derive a set from the button table's columns.
 */
#include "brivane/window/toolbar/toolbarbuttonset.h"

#include "brivane/commands/toolbarbuttons.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"

#include <algorithm>

namespace {
// Only this exact text hides a position on load, and save writes it only for hidden positions.
const QString kHiddenText = QStringLiteral("False");
} // namespace

bool ToolbarButtonSet::isHidden(int position) const
{
    return position >= 1 && position <= kToolbarButtonCount && m_hidden[position];
}

void ToolbarButtonSet::setHidden(int position, bool hidden)
{
    if (position >= 1 && position <= kToolbarButtonCount)
        m_hidden[position] = hidden;
}

int ToolbarButtonSet::hiddenCount() const
{
    // setHidden never writes index 0, so it stays false and is not counted.
    return static_cast<int>(std::count(m_hidden.begin(), m_hidden.end(), true));
}

ToolbarButtonSet ToolbarButtonSet::firstStart()
{
    ToolbarButtonSet set;
    for (const ToolbarButton &button : toolbarButtons())
        set.setHidden(button.position, !button.firstStart);
    return set;
}

ToolbarButtonSet ToolbarButtonSet::restored()
{
    ToolbarButtonSet set;
    for (const ToolbarButton &button : toolbarButtons())
        set.setHidden(button.position, !button.restore);
    return set;
}

ToolbarButtonSet ToolbarButtonSet::load(SettingsStore &store)
{
    ToolbarButtonSet set;
    for (int position = 1; position <= kToolbarButtonCount; ++position)
        set.setHidden(position,
                      store.ReadText(Settings::ToolbarKey, valueName(position)) == kHiddenText);
    return set;
}

void ToolbarButtonSet::save(SettingsStore &store, int textMode) const
{
    // In one transaction: a kill in between never leaves a toolbar half saved.
    SettingsStore::Batch batch(store);
    // Deleting first also removes the values of positions that are now shown.
    batch.DeleteKey(Settings::ToolbarKey);
    batch.CreateKey(Settings::ToolbarKey);
    batch.WriteNumber(Settings::ToolbarKey, QStringLiteral("Type"), textMode);
    for (int position = 1; position <= kToolbarButtonCount; ++position)
        if (m_hidden[position])
            batch.WriteText(Settings::ToolbarKey, valueName(position), kHiddenText);
    store.Commit(batch);
}
