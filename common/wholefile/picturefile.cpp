#include "common/wholefile/picturefile.h"

#include "common/wholefile/wholefile.h"

#include <QBuffer>
#include <QImageReader>

namespace PictureFile {

QImage read(const QString &path)
{
    std::optional<QByteArray> bytes = WholeFile::read(path, kMaxBytes);
    if (!bytes)
        return QImage();
    QBuffer buffer(&*bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace PictureFile
