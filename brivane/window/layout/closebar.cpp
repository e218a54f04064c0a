/*
 * Builds the close-bar frame: a scaled picture label behind two fixed-size icon buttons whose
 * clicks are passed on as signals, and an event filter that turns presses on the picture into
 * picturePressed. Positions come from CloseBarGeometry. layoutParts runs at construction and on
 * every resize: it stretches the picture, centres both buttons horizontally, sets the lower
 * button's top from the area's height and hides the upper one when the two would overlap.
 */
#include "brivane/window/layout/closebar.h"

#include "brivane/window/layout/closebargeometry.h"
#include "common/controls/coolbutton.h"

#include <QEvent>
#include <QLabel>
#include <QStyle>

namespace {

constexpr int kButtonSize = 22;
constexpr int kSideMargin = 4; // left and right of the buttons
constexpr int kUpperButtonTop = 8;

} // namespace

CloseBar::CloseBar(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("QickFram"));
    setFrameShape(QFrame::NoFrame);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setScaledContents(true);
    m_picture->installEventFilter(this);

    m_closeAll = createButton(QStringLiteral("CloseAllButton"),
                              style()->standardIcon(QStyle::SP_DialogDiscardButton),
                              QStringLiteral("Close All"));
    m_close = createButton(QStringLiteral("CloseButton"),
                           style()->standardIcon(QStyle::SP_TitleBarCloseButton),
                           QStringLiteral("Close"));
    connect(m_closeAll, &QAbstractButton::clicked, this, &CloseBar::closeAllClicked);
    connect(m_close, &QAbstractButton::clicked, this, &CloseBar::closeClicked);

    // The upper button keeps this top for good, since layoutParts only centres it horizontally;
    // its geometry is what sizeHint and CloseBarGeometry::buttons read as the upper rectangle.
    m_closeAll->move(kSideMargin, kUpperButtonTop);
    m_close->move(kSideMargin, kUpperButtonTop);
    // sizeHint reads both buttons' geometry, so it can only run once they exist and are placed;
    // its width is 22 + 2 * 4 = 30 pixels.
    resize(sizeHint());
    layoutParts();
}

// The one place that decides what a close-bar button is.
QAbstractButton *CloseBar::createButton(const QString &objectName, const QIcon &icon,
                                        const QString &toolTip)
{
    // Icon only, with empty text; without focus, a click does not take keyboard focus away from
    // the widget that has it.
    auto *button = new CoolButton(QString(), this);
    button->setObjectName(objectName);
    button->setIcon(icon);
    button->setToolTip(toolTip);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(kButtonSize, kButtonSize);
    return button;
}

void CloseBar::setPicture(const QPixmap &pixmap)
{
    m_picture->setPixmap(pixmap);
    // Over a picture the buttons draw on it rather than on a face of their own.
    for (QAbstractButton *button : {m_close, m_closeAll})
        if (auto *flat = qobject_cast<CoolButton *>(button))
            flat->setBackStyleII(!pixmap.isNull());
}

void CloseBar::layoutParts()
{
    m_picture->setGeometry(CloseBarGeometry::pictureRect(size()));
    // Keeps the picture under both buttons in the stacking order, so they stay clickable.
    m_picture->lower();

    const CloseBarGeometry::Buttons buttons =
        CloseBarGeometry::buttons(height(), m_close->height(), m_closeAll->geometry());
    // Centred horizontally, for example width 30 and button 22 give x = 4.
    m_close->move((width() - m_close->width()) / 2, buttons.lowerTop);
    m_closeAll->move((width() - m_closeAll->width()) / 2, m_closeAll->y());
    // Hidden when the lower button's top falls above the upper button's bottom edge.
    m_closeAll->setVisible(buttons.upperShown);
}

QSize CloseBar::sizeHint() const
{
    // The height is the least one at which both buttons fit.
    return QSize(kButtonSize + 2 * kSideMargin,
                 CloseBarGeometry::heightForBoth(m_close->height(), m_closeAll->geometry()));
}

void CloseBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutParts();
}

bool CloseBar::eventFilter(QObject *watched, QEvent *event)
{
    // The press is only reported, not consumed: the base filter still decides.
    if (watched == m_picture && event->type() == QEvent::MouseButtonPress)
        Q_EMIT picturePressed();
    return QFrame::eventFilter(watched, event);
}
