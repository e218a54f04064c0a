#pragma once
// Names taken from files or from the desktop (favorites, groups, mail
// programs) are shown in menus and on buttons as they are: a "&" in them is
// part of the name, not the mark of an access key.

#include <QString>

namespace MenuText {

// The text to give a menu entry or a button so that it shows `name` itself.
inline QString literal(QString name)
{
    return name.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace MenuText
