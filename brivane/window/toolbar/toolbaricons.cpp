#include "brivane/window/toolbar/toolbaricons.h"

#include <QPixmap>
#include <QStandardPaths>

namespace {
// Logical sizes the toolbar uses, each also at twice the size for 2x screens.
constexpr int kSizes[] = {16, 24, 32, 48};
const QString kFallbackTheme = QStringLiteral("Adwaita");
} // namespace

namespace ToolbarIcons {

void ensureThemeFallback()
{
    // Without a desktop's platform theme (offscreen, bare X servers) Qt looks
    // for themes in its resources only: add the system's icon folders.
    QStringList paths = QIcon::themeSearchPaths();
    bool added = false;
    for (const QString &folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory))
        if (!paths.contains(folder)) {
            paths.append(folder);
            added = true;
        }
    if (added)
        QIcon::setThemeSearchPaths(paths);
    if (QIcon::fallbackThemeName() != kFallbackTheme)
        QIcon::setFallbackThemeName(kFallbackTheme);
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(kFallbackTheme);
}

QImage greyed(const QImage &image)
{
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb pixel = line[x];
            // A quarter of the way to white keeps the grey set quiet beside text.
            const int level = qGray(pixel) + (255 - qGray(pixel)) / 4;
            line[x] = qRgba(level, level, level, qAlpha(pixel));
        }
    }
    return grey;
}

QIcon icon(const char *name, bool colour)
{
    ensureThemeFallback();
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(name));
    if (colour || themed.isNull())
        return themed;
    QIcon result;
    for (int size : kSizes) {
        for (int scale : {1, 2}) {
            const QPixmap coloured = themed.pixmap(QSize(size, size) * scale);
            if (coloured.isNull())
                continue;
            QPixmap grey = QPixmap::fromImage(greyed(coloured.toImage()));
            grey.setDevicePixelRatio(1);
            QPixmap plain = coloured;
            plain.setDevicePixelRatio(1);
            result.addPixmap(grey, QIcon::Normal);
            result.addPixmap(plain, QIcon::Active);
        }
    }
    return result;
}

} // namespace ToolbarIcons
