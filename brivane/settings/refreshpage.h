#pragma once
// "RefWin.htm", the small page rewritten in the program folder at every
// engine refresh. Its thirteen lines end in CR LF; other readers of the
// folder expect it exactly so.

#include <QByteArray>
#include <QString>

namespace RefreshPage {

inline constexpr char kFileName[] = "RefWin.htm";

QByteArray text();
// Writes the page into the folder; false when it could not be written.
bool write(const QString &folder);

} // namespace RefreshPage
