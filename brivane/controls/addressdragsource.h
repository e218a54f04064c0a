#pragma once
// Makes a widget (the address drag handle `DragURLBox`) a drag source for the
// current address: pressing it and moving the pointer past the platform's
// drag distance starts a copy drag of the address as plain text and, when it
// is an absolute URL, as a URI list too.

#include <QObject>
#include <QPoint>

#include <functional>

class QMimeData;
class QWidget;

class AddressDragSource : public QObject
{
    Q_OBJECT
public:
    using AddressProvider = std::function<QString()>;

    // Becomes a child of handle and watches its mouse events.
    AddressDragSource(QWidget *handle, AddressProvider currentAddress);

    // The data a drag of address carries; the caller owns it.
    static QMimeData *mimeDataFor(const QString &address);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startDrag();

    QWidget *m_handle;
    AddressProvider m_currentAddress;
    QPoint m_pressPos;
    bool m_pressed = false;
};
