#pragma once
// The main window's three bands as designed: their keys (which are also the
// names of their on/off settings), the address band's caption, and the
// designed arrangement that a stored layout may change at start.

#include <QString>

class CoolBarModel;

class CoolBarBands
{
public:
    static inline const QString Toolbar = QStringLiteral("CoolToolbar");
    static inline const QString Address = QStringLiteral("CoolURLText");
    static inline const QString Links = QStringLiteral("CoolLinks");

    static inline const QString AddressCaption = QStringLiteral("Address:  ");

    // The toolbar band is never thinner than this (twips).
    static constexpr int kToolbarMinHeightTwips = 525;
    // What the address band asks for until a stored width replaces it.
    static constexpr int kAddressDesignedWidth = 600;

    // Toolbar on the first row; the address band on a new row, with the links
    // band beside it. Bands without a designed width ask for their minimum.
    static void addDesignedBands(CoolBarModel &model);
};
