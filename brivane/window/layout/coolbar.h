#pragma once
// The rebar `CoolBar1`: the main window's tool bands on rows, drawn from a
// CoolBarModel that the bar owns. Each band shows a gripper at its left, an
// optional caption and its child widget; the address band also shows the
// drag-address icon `DragURLBox` just left of its child.
//
// The bar measures its bands into the model (minimum width from gripper,
// caption and the child's minimum; height from the child's size hint, the
// caption and the band's minimum height) and places the children where the
// model's layout puts the bands. Its height follows the rows alone, not its
// width; whenever it changes the bar takes the new height itself and raises
// heightChanged, so the owner can lay out what lies below.
//
// Mouse: dragging a gripper sideways resizes the band before it on the row;
// dragging it below its row starts a new row there, above its row (for a
// band that starts a row) joins the row above. The right button on the bar's
// own area asks for the toolbar menu; any other button raises
// otherButtonPressed.

#include "brivane/language/translatablecontrol.h"
#include "brivane/window/layout/coolbarmodel.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class CoolBar : public QWidget, public TranslatableControl
{
    Q_OBJECT
public:
    static constexpr int kGripperWidth = 8;
    static constexpr int kBandPadding = 2;

    // Creates the three designed bands (see CoolBarBands) without children.
    explicit CoolBar(QWidget *parent = nullptr);

    CoolBarModel &model() { return m_model; }
    const CoolBarModel &model() const { return m_model; }

    // The child is made the bar's child and shown while its band is. A band
    // without a width of its own then asks for the child's preferred width.
    // A previous child is hidden and stays the bar's child. Unknown keys are
    // passed over.
    void setBandChild(const QString &key, QWidget *child);
    QWidget *bandChild(const QString &key) const;
    // The key of the band whose child this is, or empty.
    QString bandOf(const QWidget *child) const;
    void setBandCaption(const QString &key, const QString &caption);
    QString bandCaption(const QString &key) const;
    // The band captions, band by band; the bar keeps its own font.
    void translateTexts(const TextMap &map) override;
    bool takesWindowFont() const override { return false; }
    void setBandMinimumHeight(const QString &key, int pixels);
    int bandMinimumHeight(const QString &key) const;

    // `DragURLBox`, shown and hidden with the address band.
    QWidget *dragHandle() const { return m_dragHandle; }

    // Tiled behind the bands from the top-left corner; a null pixmap shows
    // the plain background.
    void setBackgroundPicture(const QPixmap &picture);

    // Where a band is now, in the bar's coordinates; empty while hidden.
    QRect bandRect(const QString &key) const;
    QRect gripperRect(const QString &key) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void heightChanged(int height);
    // The user moved or resized a band with the mouse.
    void bandsMoved();
    void bandVisibilityChanged(const QString &key, bool visible);
    void contextMenuRequested(const QPoint &globalPos);
    void otherButtonPressed();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Parts
    {
        QPointer<QWidget> child;
        QString caption;
        int minHeight = 0;
    };

    Parts *partsOf(const QString &key);
    const Parts *partsOf(const QString &key) const;
    bool isAddressBand(int index) const;
    int headerWidth(int index) const;
    QRect gripperRectAt(int index) const;
    int gripperAt(const QPoint &pos) const;
    void measure();
    void relayout();
    void placeChildren();
    void handleVisibilityChanged(int index, bool visible);
    void dragTo(const QPoint &pos);

    CoolBarModel m_model;
    QList<Parts> m_parts; // by band index
    QWidget *m_dragHandle = nullptr;
    QPixmap m_background;
    CoolBarModel::Layout m_layout;
    int m_reportedHeight = -1;
    bool m_relayingOut = false;

    int m_dragBand = -1;
    int m_grabOffset = 0; // from the band's left edge to the pointer
};
