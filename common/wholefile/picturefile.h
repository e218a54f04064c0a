#pragma once
// Pictures the user names or drops (the toolbar and close bar skins): read
// through WholeFile, so that a FIFO, a device or a huge file named as a
// picture is refused at once instead of blocking the window or filling
// memory, and decoded by their content, not by their name.

#include <QImage>
#include <QString>

namespace PictureFile {

// 16 MiB: room for an uncompressed bitmap larger than any screen's width.
inline constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

// The picture, or a null image when the file cannot be read whole or holds
// no picture.
QImage read(const QString &path);

} // namespace PictureFile
