#pragma once
// Writing one key of an INI file, and the two character-by-character readers
// of group files and Internet shortcut files.
//
// Each operation keeps its own matching rules:
// - The writer compares section and key with leading and trailing spaces
//   removed; it writes a key only into a section that exists, and rewrites the
//   whole file with CR LF line ends even when nothing changes.
// - The scanners trim nothing. After the section's header they skip the next
//   two characters (the header's CR LF), then collect text up to each "=" as a
//   key. A line without "=" therefore becomes part of the next key, and the
//   search runs on past the end of the section to the end of the file.

#include <QString>

#include <functional>

// Sets `key` in the first section `section` to `value`: replaces the section's
// first entry of that key, or adds "key=value" after the section's last body
// line. False when the file cannot be read or the new content cannot be
// written; the file is then left as it was.
[[nodiscard]] bool IniWriteValue(const QString &path, const QString &section, const QString &key,
                                 const QString &value);

// The value the character scan finds for `key` after the header of `section`,
// or empty; a missing or unreadable file gives empty too.
QString IniScanValue(const QString &path, const QString &section, const QString &key);

// As IniScanValue(), but a collected key also matches `key` without its first
// character ("RL" answers for "URL"). beforeEachCharacter, when given, runs
// before every character is read (the plug-in lets pending events run there).
QString IniScanValueLoose(const QString &path, const QString &section, const QString &key,
                          const std::function<void()> &beforeEachCharacter = {});
