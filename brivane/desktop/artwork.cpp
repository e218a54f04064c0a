/*
 * Renders the program's scalable resource pictures into pixmaps at a screen's pixel density, and
 * builds the program icon from eight such renders at ratio 1.
 */
#include "brivane/desktop/artwork.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace Artwork {

QString aboutFace(int index)
{
    return QStringLiteral(":/artwork/ks%1.svg").arg(index);
}

QPixmap pixmap(const QString &picture, QSize logicalSize, qreal devicePixelRatio)
{
    QSvgRenderer renderer(picture);
    if (!renderer.isValid() || logicalSize.isEmpty())
        return QPixmap();
    // A ratio of zero or less is taken as 1. The device size rounds up, so a 50x30 picture at 1.25
    // becomes 63x38 pixels.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap result(static_cast<int>(std::ceil(logicalSize.width() * ratio)),
                   static_cast<int>(std::ceil(logicalSize.height() * ratio)));
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    result.setDevicePixelRatio(ratio);
    return result;
}

QSize naturalSize(const QString &picture)
{
    return QSvgRenderer(picture).defaultSize();
}

QIcon programIcon()
{
    QIcon icon;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(pixmap(ProgramIcon, QSize(side, side), 1.0));
    return icon;
}

} // namespace Artwork
