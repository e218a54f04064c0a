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

// A file name holds at most this many bytes (UTF-8) on the file systems here.
inline constexpr int kMaxFileNameBytes = 255;

// A name that stays one visible file in its folder: slashes, NUL and other
// control characters become "_", surrounding blanks go, "." and ".." and the
// empty name become "_". A leading "." would hide the file from every
// listing (the desktop's and ours), so such a name is stored behind an
// invisible ZERO WIDTH SPACE; a name that already begins with one gets one
// more, which keeps the stored form reversible (shownName). The result is cut
// on a character boundary to fit kMaxFileNameBytes.
QString safeFileName(const QString &name);
// The name a stored file name stands for: safeFileName's guard before a
// leading "." taken off again. Names written by others come back as they are.
QString shownName(const QString &fileName);
// `text` cut at the last character boundary that keeps its UTF-8 form
// within maxBytes.
QString fitBytes(const QString &text, int maxBytes);
// folder + "/" + safeFileName(name) + extension, or, when that exists
// already, the same with " (2)", " (3)" ... before the extension: an existing
// file is never the answer. The name is cut so that the whole file name,
// number and extension included, fits kMaxFileNameBytes.
QString freePath(const QString &folder, const QString &name, const QString &extension = kExtension);
// The file name freePath() tries with `number` (1 for none) in a folder.
QString numberedName(const QString &safeName, int number, const QString &extension);
// Writes a new shortcut file; fails (false) rather than replace an existing one.
bool writeNew(const QString &path, const QString &address);

} // namespace InternetShortcut
