#pragma once
// Internet shortcut files: INI text with the address under "URL" of the
// section "InternetShortcut". Read with the loose character scanner, so files
// of other programs read as they always have; written only by our own
// dialogs and imports, as UTF-8 with CR LF lines. A file counts as a shortcut
// when its name ends in ".url" in any letter case.

#include <QString>

#include <functional>

namespace InternetShortcut {

inline const QString kExtension = QStringLiteral(".url");

bool isShortcut(const QString &fileName);
// The file's address, or empty (missing, unreadable, no "URL" key).
QString url(const QString &path, const std::function<void()> &beforeEachCharacter = {});

// A name that stays one file in its folder: slashes, NUL and other control
// characters become "_", surrounding blanks go, "." and ".." and the empty
// name become "_", and the name is cut to 200 characters.
QString safeFileName(const QString &name);
// folder + "/" + safeFileName(name) + extension, or, when that exists
// already, the same with " (2)", " (3)" ... before the extension: an existing
// file is never the answer.
QString freePath(const QString &folder, const QString &name, const QString &extension = kExtension);
// Writes a new shortcut file; fails (false) rather than replace an existing one.
bool writeNew(const QString &path, const QString &address);

} // namespace InternetShortcut
