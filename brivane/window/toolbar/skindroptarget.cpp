/*
 * Installs itself as the widget's event filter and takes the widget as parent. Drags that carry
 * URLs are accepted. On a drop, the first URL, when it is a local file, goes to takeFile, which
 * calls the accept callback only for a readable picture.
 */
#include "brivane/window/toolbar/skindroptarget.h"

#include "common/wholefile/picturefile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

SkinDropTarget::SkinDropTarget(QWidget *target, Accept accept)
    : QObject(target), m_accept(std::move(accept))
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool SkinDropTarget::takeFile(const QString &path)
{
    // The picture's content decides, not its name: a text file called
    // "a.gif" is still no picture.
    const QImage image = PictureFile::read(path);
    if (image.isNull())
        return false;
    m_accept(path, QPixmap::fromImage(image));
    return true;
}

bool SkinDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto *drag = static_cast<QDropEvent *>(event);
        if (drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            // Any URL drag is accepted so the drop cursor shows; whether the file is a picture is
            // checked only on drop.
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        if (!urls.isEmpty() && urls.first().isLocalFile()) {
            takeFile(urls.first().toLocalFile());
            // The drop is accepted whatever takeFile returns, so a file that is no picture is
            // taken and nothing changes.
            drop->acceptProposedAction();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
