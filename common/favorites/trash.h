#pragma once
// Deleting to the desktop's trash as freedesktop.org describes it: the file
// or folder moves into $XDG_DATA_HOME/Trash/files under a free name, and a
// ".trashinfo" file beside it in Trash/info records where it came from and
// when, so the desktop's file manager can put it back.

#include <QString>

namespace Trash {

// The home trash folder ($XDG_DATA_HOME/Trash, else ~/.local/share/Trash).
QString homeTrash();
// Moves the path into the home trash; a folder on another file system is
// copied there, links as links, and then removed. False when the path does
// not exist or cannot be moved: then it is left where it was and nothing of
// it stays in the trash (unless the copy was whole and only part of the
// original could be removed: the trash keeps the copy).
bool moveToTrash(const QString &path);

} // namespace Trash
