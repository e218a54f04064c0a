#include "brivane/window/toolbar/toolbaricons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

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

// Makes each picture when a size is first drawn, not every size up front:
// the toolbar's thirty-odd icons at eight sizes each, some greyed, cost the
// start-up tens of milliseconds for pictures that are never shown.
class SharpThemeIcon : public QIconEngine
{
public:
    SharpThemeIcon(QIcon themed, bool colour) : m_themed(std::move(themed)), m_colour(colour) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int pixels = std::min(size.width(), size.height());
        if (pixels <= 0)
            return {};
        const Kind kind = kindOf(mode);
        const quint64 key = (quint64(pixels) << 2) | quint64(kind);
        auto cached = m_made.constFind(key);
        if (cached != m_made.constEnd())
            return *cached;
        QPixmap picture = sharpPixmap(m_themed, pixels);
        if (kind == Kind::Grey) {
            picture = QPixmap::fromImage(ToolbarIcons::greyed(picture.toImage()));
        } else if (kind == Kind::Disabled) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(
                QIcon::Disabled, pixmap(size, QIcon::Normal, QIcon::Off), &option);
        }
        picture.setDevicePixelRatio(1);
        m_made.insert(key, picture);
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int pixels = std::min(size.width(), size.height());
        return {pixels, pixels};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : kSizes)
            for (int scale : {1, 2})
                sizes.append(QSize(size * scale, size * scale));
        return sizes;
    }

    QIconEngine *clone() const override { return new SharpThemeIcon(m_themed, m_colour); }
    QString key() const override { return QStringLiteral("brivane-sharp-theme"); }

private:
    enum class Kind { Colour, Grey, Disabled };

    // A grey icon keeps its colours under the mouse.
    Kind kindOf(QIcon::Mode mode) const
    {
        if (mode == QIcon::Disabled)
            return Kind::Disabled;
        if (m_colour || mode == QIcon::Active)
            return Kind::Colour;
        return Kind::Grey;
    }

    QIcon m_themed;
    bool m_colour;
    QHash<quint64, QPixmap> m_made;
};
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
    return QIcon(new SharpThemeIcon(themed, colour));
}

} // namespace ToolbarIcons
