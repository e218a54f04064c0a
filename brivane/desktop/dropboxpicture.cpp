/*
 * Paints the drop box's background picture, rendering the cached artwork again only when none
 * exists yet or the pixel ratio has changed. It then draws a raised frame sized to the parent box.
 */
#include "brivane/desktop/dropboxpicture.h"

#include "brivane/desktop/artwork.h"

#include <QPainter>

DropBoxPicture::DropBoxPicture(QWidget *box) : QWidget(box)
{
    setObjectName(QStringLiteral("Picture1"));
}

void DropBoxPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (m_artwork.isNull() || !qFuzzyCompare(m_artwork.devicePixelRatio(), ratio))
        m_artwork = Artwork::pixmap(Artwork::DropBox, size(), ratio);
    painter.drawPixmap(0, 0, m_artwork);

    // The frame follows the box, folded or not.
    const QWidget *box = parentWidget();
    // The picture is laid out larger than the box. Taking the edges from the parent keeps the
    // frame inside the window, folded or unfolded.
    const int right = (box ? box->width() : width()) - 1;
    const int bottom = (box ? box->height() : height()) - 1;
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}
