#pragma once
// Keyed reading of one value from an INI file, for infrequent reads such as a
// language file's name and font or a plug-in descriptor. The file is read
// afresh on every call; nothing is cached.

#include <QString>

#include <optional>

// The value of the first entry `key` in the first section `section`; empty
// when the section or the key is missing. Nothing when the file cannot be
// opened or read, so callers can tell a broken file from a missing value.
[[nodiscard]] std::optional<QString> IniReadValue(const QString &path, const QString &section,
                                                  const QString &key);
