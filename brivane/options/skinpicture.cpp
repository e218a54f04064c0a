/*
 * Shows one picture, tiled or stretched by the fit chosen at construction, and loads files dropped
 * on it. It emits fileDropped only after a dropped file has loaded.
 */
#include "brivane/options/skinpicture.h"

#include "common/wholefile/picturefile.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

SkinPicture::SkinPicture(Fit fit, QWidget *parent) : QWidget(parent), m_fit(fit)
{
    setAcceptDrops(true);
}

bool SkinPicture::load(const QString &path)
{
    const QImage loaded = PictureFile::read(path);
    // A file that PictureFile cannot read gives a null image; the old picture then stays and false
    // is returned.
    if (loaded.isNull())
        return false;
    m_picture = QPixmap::fromImage(loaded);
    update();
    return true;
}

void SkinPicture::clear()
{
    m_picture = QPixmap();
    update();
}

void SkinPicture::paintEvent(QPaintEvent *)
{
    // With no picture nothing is painted, so the widget's background shows.
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_fit == Fit::Tile)
        painter.drawTiledPixmap(rect(), m_picture);
    else
        painter.drawPixmap(rect(), m_picture);
}

void SkinPicture::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasUrls())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void SkinPicture::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL counts, and only when it is a local file.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const QString path = urls.first().toLocalFile();
    // The drop is accepted before loading, so a file that is no picture is taken without any
    // change or signal.
    if (load(path))
        Q_EMIT fileDropped(path);
}
