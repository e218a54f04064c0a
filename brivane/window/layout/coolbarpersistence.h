#pragma once
// The band layout and the band toggles against the settings.
//
// At start the stored layout is laid over the designed one: "CoolBarNewRow"
// and "CoolLinksNewRow" say whether the address band and the links band start
// a row (0 for no; any other number, -1 as written, for yes), "CoolBarWidth"
// is the address band's width in twips. A value that cannot be read leaves
// the designed value. At exit the three are written back.
//
// The on/off settings are named after the bands ("CoolToolbar", "CoolURLText",
// "CoolLinks"). A toggle flips its band and writes 1 when the band is shown
// now, 0 when it is hidden. At start a stored 0 hides its band through the
// toggle; any other value, or one that cannot be read, leaves it shown.

#include <QString>

class CoolBarModel;
class CoolBarSettings;

class CoolBarPersistence
{
public:
    static inline const QString AddressNewRow = QStringLiteral("CoolBarNewRow");
    static inline const QString LinksNewRow = QStringLiteral("CoolLinksNewRow");
    static inline const QString AddressWidth = QStringLiteral("CoolBarWidth");

    // Stored widths beyond this many pixels are taken as this many.
    static constexpr int kMaxBandWidth = 65535;

    CoolBarPersistence(CoolBarModel &model, CoolBarSettings &settings);

    void restoreLayout();
    void saveLayout();

    // The start-up pass over the on/off settings, in the order toolbar, links,
    // address.
    void applyStoredVisibility();
    // Flips the band with this key and writes its setting. Returns whether the
    // band is shown afterwards (the state of its menu check); false and
    // nothing written for an unknown key.
    bool toggleBand(const QString &key);

private:
    void restoreNewRow(const QString &name, const QString &key);

    CoolBarModel &m_model;
    CoolBarSettings &m_settings;
};
