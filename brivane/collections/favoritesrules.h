#pragma once
// The rules of the favorites menu and the links bar over the favorites
// folder: which files they list and in which order, the captions they show,
// and how a shortened caption finds its file again.

#include <QString>
#include <QStringList>

namespace FavoritesRules {

// Menu captions keep to this many characters before "...".
inline constexpr int kCaptionLength = 15;
// Links bar buttons show at most this many characters.
inline constexpr int kLinkCaptionLength = 5;

// Files of a folder (not folders), by name without regard to case; hidden
// files left out.
QStringList files(const QString &folder);
// Subfolders, the same way; links to folders left out, so a loop of links
// cannot make the menu endless.
QStringList subfolders(const QString &folder);

// A favorites menu entry: a shortcut's name without ".url", any other file's
// full name; a name (with ".url") longer than 15 characters shows its first
// 15 characters and "...".
QString menuCaption(const QString &fileName);
// The shortcut a menu entry opens: for a caption ending in "...", the first
// shortcut of the folder whose name starts with the caption less those three
// dots; otherwise (or when none does) caption + ".url", the extension in any
// letter case. Empty when there is no such file.
QString shortcutForCaption(const QString &folder, const QString &caption);

// A links bar button: the file name less its last four characters, cut to five.
QString linkCaption(const QString &fileName);
// The shortcuts of the links folder, in the links bar's order.
QStringList linkFiles(const QString &linksFolder);

} // namespace FavoritesRules
