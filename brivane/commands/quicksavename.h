#pragma once
// Quick save's file names and the Quick Open list. A page is saved into the
// quick-save folder as its title with ".htm"; characters that file names on
// common desktops refuse become "_", and a name that is taken gets a number
// before ".htm" (1 to 255; when every one is taken the 255th is replaced).
// The Quick Open list shows every file of the folder by its name without its
// last four characters, and opens the name with ".htm" again.

#include <QString>
#include <QStringList>

#include <functional>

namespace QuickSaveName {

// The highest number tried for a taken name.
inline constexpr int kLastNumber = 255;

// The stored folder with the path separator at its end.
QString folder(const QString &stored);
// The page's file name: its title with ".htm", characters replaced, and
// the title cut so that the name with any number still fits a file system
// (255 bytes).
QString fileName(const QString &title);
// The path to save to: folder + name, or the first numbered name that does
// not exist.
QString path(const QString &folder, const QString &name,
             const std::function<bool(const QString &)> &exists);
// The Quick Open captions for the files of a folder, as its listing gives them.
QStringList captions(const QStringList &fileNames);
// What the entry with this caption opens.
QString pathForCaption(const QString &folder, const QString &caption);

} // namespace QuickSaveName
