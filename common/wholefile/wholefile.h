#pragma once
// Reading a file whole into memory, for every file the program reads at once:
// INI files (language files, plug-in descriptors), URL group files, Internet
// shortcut files, help files.
//
// Only a regular file is read, after symbolic links are followed, and only up
// to kMaxBytes. A FIFO, a device, a socket, a directory or a larger file is
// refused as a file that cannot be read: a FIFO would block the reader until
// some writer appeared, and a device such as /dev/zero never ends. The open
// itself does not block, so a FIFO without a writer is refused at once.

#include <QByteArray>
#include <QString>

#include <optional>

namespace WholeFile {

// 4 MiB: far above any language, group or shortcut file, small enough that a
// wrong file costs nothing noticeable.
inline constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

// The file's bytes, or nothing when it cannot be opened, is not a regular
// file, is larger than maxBytes or fails while being read.
std::optional<QByteArray> read(const QString &path, qint64 maxBytes = kMaxBytes);

} // namespace WholeFile
