#pragma once
// The text of an INI file as every routine here sees it.
//
// Files are UTF-8, the system's code page. Bytes that are not UTF-8 become
// U+FFFD instead of failing the read. A byte-order mark is not recognised: it
// stays a character of the first line, so a header behind it is no header.
// A line ends at CR LF, at a lone CR, or at a lone LF (files edited by hand on
// Linux end their lines with LF). Every line written ends with CR LF.

#include <QString>
#include <QStringList>

#include <optional>

namespace IniText {

QString decode(const QByteArray &bytes);
QStringList splitLines(const QString &text);

// The whole decoded text, or nothing when the file cannot be read: missing,
// not a regular file, or larger than WholeFile::kMaxBytes.
std::optional<QString> read(const QString &path);
// read() cut into lines; a line end at the very end adds no empty line.
std::optional<QStringList> readLines(const QString &path);

// Replaces the file with the lines, each ending with CR LF. The new content
// is written and flushed to disk under a temporary name in the same folder,
// then renamed over the file, so the file is never seen half-written and a
// failure leaves it as it was. Returns false on any failure.
bool replaceWithLines(const QString &path, const QStringList &lines);

// A body ends before an empty line or a line starting with "[".
bool endsBody(const QString &line);

// The body of a section as the keyed readers find it: the section counts
// only when a line is exactly "[section]", but the body then follows the
// first line that merely begins with "[section]". Nothing when no line is the
// header.
std::optional<QStringList> readerSectionBody(const QStringList &lines, const QString &section);

} // namespace IniText
