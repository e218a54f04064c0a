/*
 * Connects the band model to the settings. restoreLayout lays the stored row flags and address
 * width over the designed bands, and saveLayout writes them back. The visibility pass and the
 * toggles keep each band's shown state and its setting in step. Bands are looked up by key through
 * indexOf, so a missing band gives -1, which the model's setters ignore and band() answers with a
 * default band.
 */
#include "brivane/window/layout/coolbarpersistence.h"

#include "brivane/window/layout/coolbarbands.h"
#include "brivane/window/layout/coolbarmodel.h"
#include "brivane/window/layout/coolbarsettings.h"
#include "brivane/window/tabs/tabwidthrule.h"

#include <algorithm>

namespace {

// Yes is written as -1 and no as 0, while restoreNewRow takes any nonzero value as yes.
constexpr qint32 kTrue = -1;
constexpr qint32 kFalse = 0;

} // namespace

CoolBarPersistence::CoolBarPersistence(CoolBarModel &model, CoolBarSettings &settings)
    : m_model(model), m_settings(settings)
{}

void CoolBarPersistence::restoreNewRow(const QString &name, const QString &key)
{
    const NumberRead stored = m_settings.readNumber(name);
    if (!stored.failed())
        m_model.setNewRow(m_model.indexOf(key), *stored.value != 0);
}

void CoolBarPersistence::restoreLayout()
{
    restoreNewRow(AddressNewRow, CoolBarBands::Address);
    restoreNewRow(LinksNewRow, CoolBarBands::Links);

    const NumberRead width = m_settings.readNumber(AddressWidth);
    if (!width.failed()) {
        // The value is clamped in twips before converting, so a negative stored value becomes 0
        // and a huge one the twips of kMaxBandWidth pixels.
        const int twips = std::clamp(*width.value, 0, TabWidthRule::twipsFromPixels(kMaxBandWidth));
        m_model.setWidth(m_model.indexOf(CoolBarBands::Address),
                         TabWidthRule::pixelsFromTwips(twips));
    }
}

void CoolBarPersistence::saveLayout()
{
    const CoolBarModel::Band address = m_model.band(m_model.indexOf(CoolBarBands::Address));
    const CoolBarModel::Band links = m_model.band(m_model.indexOf(CoolBarBands::Links));
    m_settings.writeNumber(AddressNewRow, address.newRow ? kTrue : kFalse);
    m_settings.writeNumber(LinksNewRow, links.newRow ? kTrue : kFalse);
    m_settings.writeNumber(
        AddressWidth, TabWidthRule::twipsFromPixels(std::max(address.width, address.minWidth)));
}

void CoolBarPersistence::applyStoredVisibility()
{
    for (const QString &key : {CoolBarBands::Toolbar, CoolBarBands::Links, CoolBarBands::Address}) {
        const int index = m_model.indexOf(key);
        // Only a stored 0 hides a band, and it goes through toggleBand so the model signals as for
        // a menu toggle. A band already hidden is skipped so that it is not flipped back on.
        if (m_settings.readNumber(key).is(0) && m_model.band(index).visible)
            toggleBand(key);
    }
}

bool CoolBarPersistence::toggleBand(const QString &key)
{
    const int index = m_model.indexOf(key);
    if (index < 0)
        return false;
    const bool visible = !m_model.band(index).visible;
    m_model.setVisible(index, visible);
    // The setting is written on every toggle, after the model has changed.
    m_settings.writeNumber(key, visible ? 1 : 0);
    return visible;
}
