#pragma once
// URL group files: INI files whose section "URL" lists addresses under the
// keys "U0" to "U200". Read with the character scanner, which group files
// written by the program (CR LF lines, entries right after the header) suit.

#include <QString>
#include <QStringList>

namespace GroupFile {

inline constexpr int kMaxEntries = 201;

// A command line or hand-over names a group file when it ends in "nrp", any case.
bool isGroupFile(const QString &text);
// The entries from "U0" up to the first empty one.
QStringList entries(const QString &path);

} // namespace GroupFile
