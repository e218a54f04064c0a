#pragma once
// Deleting to the desktop's trash as freedesktop.org describes it: the file
// or folder moves into $XDG_DATA_HOME/Trash/files under a free name, and a
// ".trashinfo" file beside it in Trash/info records where it came from and
// when, so the desktop's file manager can put it back.

#include <QString>

namespace Trash {

// The home trash folder ($XDG_DATA_HOME/Trash, else ~/.local/share/Trash).
QString homeTrash();
// Moves the path into the home trash. False (and the path left where it
// was) when it does not exist or cannot be moved there, e.g. from another
// file system.
bool moveToTrash(const QString &path);

} // namespace Trash
