#pragma once
// The program's own data (settings, history, the lists it keeps) is for its
// user alone, as other browsers keep their profiles: the files it makes are
// readable and writable by their owner only (0600), the folders it makes
// enterable by their owner only (0700), whatever the process's umask. Files
// and folders that an earlier start left with looser modes are tightened when
// the program meets them. A link is never followed, and nothing another user
// owns is touched.

#include <QString>

namespace PrivateFiles {

// Makes the folder and every missing folder above it, owner only. A folder
// that exists already is left as it is (it may be one the user named).
bool makeFolder(const QString &path);
// Makes an empty file, owner only, when nothing is there yet: a program that
// would make it with a wider mode (SQLite) then opens this one, and the
// files it makes beside it take its mode.
void makeFile(const QString &path);
// Takes the group's and others' rights away from an existing file or folder.
void tighten(const QString &path);

} // namespace PrivateFiles
