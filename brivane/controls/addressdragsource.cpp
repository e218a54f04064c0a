/*
 * Turns a press and a move on the handle widget into a copy drag of whatever address the provider
 * returns when the drag starts. The filter keeps a pressed flag and the press position between
 * mouse events. Moves within the start distance are swallowed without dragging, and a release
 * clears the flag.
 */
#include "brivane/controls/addressdragsource.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

AddressDragSource::AddressDragSource(QWidget *handle, AddressProvider currentAddress)
    : QObject(handle), m_handle(handle), m_currentAddress(std::move(currentAddress))
{
    handle->installEventFilter(this);
    handle->setCursor(Qt::OpenHandCursor);
}

QMimeData *AddressDragSource::mimeDataFor(const QString &address)
{
    auto *data = new QMimeData;
    const QUrl url(address, QUrl::StrictMode);
    // Only a strictly parsed, absolute URL goes into the URL list; a relative or malformed text
    // travels as text alone.
    if (url.isValid() && !url.isRelative())
        data->setUrls({url});
    // The address as the user sees it, whatever it is.
    data->setText(address);
    return data;
}

bool AddressDragSource::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_handle)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_pressed = true;
        m_pressPos = mouse->position().toPoint();
        // Returning true keeps the press from reaching the handle itself.
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_pressed || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // With a start distance of 10, a move 4 right and 3 down (length 7) is swallowed and the
        // drag waits.
        if ((mouse->position().toPoint() - m_pressPos).manhattanLength() <
            QApplication::startDragDistance())
            return true;
        // Clearing the flag means any further drag needs a new press.
        m_pressed = false;
        startDrag();
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        return false;
    default:
        return false;
    }
}

void AddressDragSource::startDrag()
{
    auto *drag = new QDrag(m_handle);
    // With no provider the drag carries an empty address.
    drag->setMimeData(mimeDataFor(m_currentAddress ? m_currentAddress() : QString()));
    // exec runs until the drop or cancel ends the drag.
    drag->exec(Qt::CopyAction);
}
