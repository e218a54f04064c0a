#pragma once
// The close-bar area `QickFram` at the right end of the rebar: the button
// `CloseAllButton` above `CloseButton`, over the picture `Image1`. The owner
// places and sizes the area; the area keeps its parts in place whenever its
// size changes: the lower button stays at the bottom and is always shown, the
// upper one is hidden while the two would overlap.

#include <QFrame>

class QAbstractButton;
class QLabel;

class CloseBar : public QFrame
{
    Q_OBJECT
public:
    explicit CloseBar(QWidget *parent = nullptr);

    QAbstractButton *closeAllButton() const { return m_closeAll; }
    QAbstractButton *closeButton() const { return m_close; }
    QLabel *picture() const { return m_picture; }

    // Stretched over the picture's place behind the buttons; a null pixmap
    // shows none.
    void setPicture(const QPixmap &pixmap);

    // Puts the picture and the buttons in place for the area's current size;
    // runs on every resize.
    void layoutParts();

    QSize sizeHint() const override;

Q_SIGNALS:
    void closeClicked();
    void closeAllClicked();
    // A mouse button went down on the picture.
    void picturePressed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *createButton(const QString &objectName, const QIcon &icon,
                                  const QString &toolTip);

    QLabel *m_picture = nullptr;
    QAbstractButton *m_closeAll = nullptr;
    QAbstractButton *m_close = nullptr;
};
