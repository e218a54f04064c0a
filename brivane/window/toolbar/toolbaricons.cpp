#include "brivane/window/toolbar/toolbaricons.h"

#include <QPixmap>
#include <QStandardPaths>

namespace {
// Logical sizes the toolbar uses, each also at twice the size for 2x screens.
constexpr int kSizes[] = {16, 24, 32, 48};
const QString kFallbackTheme = QStringLiteral("Adwaita");

// The theme's picture at `pixels` square. A theme's nearest picture may be
// smaller (some names come at 24 and 48 only); then its next larger one is
// scaled down, which stays sharp where scaling up would blur.
QPixmap sharpPixmap(const QIcon &themed, int pixels)
{
    QPixmap picture = themed.pixmap(QSize(pixels, pixels));
    if (picture.width() < pixels) {
        QSize larger;
        for (const QSize &available : themed.availableSizes())
            if (available.width() >= pixels &&
                (larger.isEmpty() || available.width() < larger.width()))
                larger = available;
        if (!larger.isEmpty())
            picture = themed.pixmap(larger).scaled(pixels, pixels, Qt::KeepAspectRatio,
                                                   Qt::SmoothTransformation);
    }
    picture.setDevicePixelRatio(1);
    return picture;
}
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

QList<QIcon> otherImages()
{
    static const char *const names[] = {
        "go-previous", "go-next",       "process-stop",   "view-refresh",
        "go-home",     "document-save", "user-bookmarks", "text-html",
    };
    QList<QIcon> images;
    for (const char *name : names)
        images.append(icon(name, true));
    return images;
}

QIcon icon(const char *name, bool colour)
{
    ensureThemeFallback();
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(name));
    if (themed.isNull())
        return themed;
    // Pictures at every size the program draws, each also at twice the
    // pixels, so that a 2x screen never gets a smaller picture scaled up.
    QIcon result;
    for (int size : kSizes) {
        for (int scale : {1, 2}) {
            const QPixmap coloured = sharpPixmap(themed, size * scale);
            if (coloured.isNull())
                continue;
            if (colour) {
                result.addPixmap(coloured, QIcon::Normal);
                continue;
            }
            QPixmap grey = QPixmap::fromImage(greyed(coloured.toImage()));
            grey.setDevicePixelRatio(1);
            result.addPixmap(grey, QIcon::Normal);
            result.addPixmap(coloured, QIcon::Active);
        }
    }
    return result;
}

} // namespace ToolbarIcons
