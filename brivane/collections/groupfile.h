#pragma once
// URL group files: INI files whose section "URL" lists addresses under the
// keys "U0" to "U200". Read with the character scanner, which group files
// written by the program (CR LF lines, entries right after the header) suit.
// The groups live as files in one folder; a group's name is its file name
// without the four characters of its extension.

#include <QString>
#include <QStringList>

namespace GroupFile {

inline constexpr int kMaxEntries = 201;
// Longer names are cut so that the file name keeps to this length.
inline constexpr int kMaxFileNameLength = 32;

// A command line or hand-over names a group file when it ends in "nrp", any case.
bool isGroupFile(const QString &text);
// The entries from "U0" up to the first empty one. A file whose lines all
// end in a bare LF is read as if they ended in CR LF.
QStringList entries(const QString &path);

// The file name for a group name: the name and ".Nrp", or, when that is
// longer than 32 characters, the name's first 28 characters and ".nrp". A
// slash or a NUL in the name becomes "_", so the file stays in its folder.
QString fileNameFor(const QString &groupName);
// Rewrites the group with its entries as "U0", "U1" ... after "[URL]"; an
// empty list gives the empty group "[URL]", "U0=". Line breaks inside an
// entry would start keys of their own: they are dropped. False when the file
// cannot be written (it is then left as it was).
bool save(const QString &path, const QStringList &entries);

// Every file of the folder (not only group files), by name; hidden files and
// folders left out. Missing or unreadable folders give none.
QStringList listFiles(const QString &folder);
// What the Groups menu shows for a file: its name less the last four characters.
QString menuCaption(const QString &fileName);
// The group file a menu caption stands for: caption + ".nrp" in the folder,
// the extension in any letter case; caption + ".Nrp" when there is none.
QString pathForCaption(const QString &folder, const QString &caption);

} // namespace GroupFile
