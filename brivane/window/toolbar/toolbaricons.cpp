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
    if (QIcon::fallbackThemeName() == kFallbackTheme)
        return;
    QIcon::setFallbackThemeName(kFallbackTheme);
    // Without a desktop's icon theme ("hicolor" is only the common base) the
    // fallback is the theme.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QStringLiteral("hicolor"))
        QIcon::setThemeName(kFallbackTheme);
    // Without a desktop's platform theme (offscreen, bare X servers) Qt looks
    // for themes in its resources only: add the system's icon folders.
    // Setting the paths also drops themes read before the fallback was set
    // (the style's own icons load early), so they learn of it.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory))
        if (!paths.contains(folder))
            paths.append(folder);
    QIcon::setThemeSearchPaths(paths);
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
