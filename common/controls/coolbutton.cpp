#include "common/controls/coolbutton.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace {
// Room around the caption and the picture.
constexpr int kMarginX = 8;
constexpr int kMarginY = 4;
constexpr double kPictureLeft = 7.5;
constexpr double kPictureGap = 15;
constexpr int kFocusInset = 3;
} // namespace

CoolButton::CoolButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setAttribute(Qt::WA_Hover);
    setAutoDefault(false);
}

void CoolButton::setCoolStyle(int style)
{
    m_style = style;
    update();
}

void CoolButton::setPaiBan(int paiBan)
{
    m_paiBan = paiBan;
    update();
}

void CoolButton::setBackStyleII(bool on)
{
    m_backStyleII = on;
    update();
}

void CoolButton::setBackColor(const QColor &colour)
{
    m_backColor = colour;
    update();
}

void CoolButton::setForeColor(const QColor &colour)
{
    m_foreColor = colour;
    update();
}

CoolButton::Look CoolButton::look() const
{
    // The push button is down only while the pointer that pressed it is over
    // it (or Space is held), which is the pressed look's rule.
    if (m_holdPressed || isDown())
        return Look::Sunken;
    if (m_style == 1 || (isEnabled() && underMouse()))
        return Look::Raised;
    return Look::Flat;
}

bool CoolButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::Enter:
    case QEvent::Leave:
        update();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void CoolButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_popMenu || event->button() != Qt::LeftButton) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    // The click's handling (a menu shown from it) runs while the button
    // still looks pressed; the released look comes once it is done.
    m_holdPressed = true;
    repaint();
    QPushButton::mouseReleaseEvent(event);
    m_holdPressed = false;
    m_popMenu = false;
    update();
}

QSize CoolButton::sizeHint() const
{
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize picture = icon().isNull() ? QSize() : iconSize();
    int width = caption.width() + 2 * kMarginX;
    if (!icon().isNull())
        width += picture.width() + static_cast<int>(kPictureLeft);
    const int height = std::max(caption.height(), picture.height()) + 2 * kMarginY;
    return QSize(std::max(width, 75), std::max(height, 23));
}

QSize CoolButton::minimumSizeHint() const
{
    return sizeHint();
}

void CoolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (!m_backStyleII)
        painter.fillRect(rect(), m_backColor.isValid() ? QBrush(m_backColor) : palette().button());

    const Look shown = look();
    const bool sunken = shown == Look::Sunken;
    if (shown != Look::Flat) {
        const QColor light = palette().color(QPalette::Light);
        const QColor shadow = palette().color(QPalette::Dark);
        const QColor &topLeft = sunken ? shadow : light;
        const QColor &bottomRight = sunken ? light : shadow;
        painter.setPen(topLeft);
        painter.drawLine(0, 0, w, 0);
        painter.drawLine(0, 0, 0, h);
        painter.setPen(bottomRight);
        painter.drawLine(0, h - 1, w, h - 1);
        painter.drawLine(w - 1, 0, w - 1, h - 1);
    }

    const bool hasPicture = !icon().isNull();
    const QSize picture = hasPicture ? iconSize() : QSize(0, 0);
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    double captionLeft = 0;
    if (hasPicture)
        captionLeft = m_paiBan ? picture.width() + kPictureGap
                               : w / 2.0 - caption.width() / 2.0 + picture.width() / 2.0;
    else
        captionLeft = m_paiBan ? kPictureLeft : w / 2.0 - caption.width() / 2.0;
    double captionTop = h / 2.0 - caption.height() / 2.0;
    double pictureLeft = text().isEmpty() ? w / 2.0 - picture.width() / 2.0 : kPictureLeft;
    double pictureTop = h / 2.0 - picture.height() / 2.0;
    // Positions fall on whole pixels, the nearest ones; pressed, the caption
    // and the picture move one pixel right and down, as a pressed key moves.
    const double shift = sunken ? 1 : 0;
    captionLeft = std::round(captionLeft) + shift;
    captionTop = std::round(captionTop) + shift;
    pictureLeft = std::round(pictureLeft) + shift;
    pictureTop = std::round(pictureTop) + shift;

    if (hasPicture) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        painter.drawPixmap(QPointF(pictureLeft, pictureTop),
                           icon().pixmap(picture, devicePixelRatioF(), mode));
    }
    QPalette colours = palette();
    if (m_foreColor.isValid())
        colours.setColor(QPalette::ButtonText, m_foreColor);
    const QRect captionRect(static_cast<int>(captionLeft), static_cast<int>(captionTop),
                            caption.width(), caption.height());
    style()->drawItemText(&painter, captionRect,
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, colours, isEnabled(),
                          text(), QPalette::ButtonText);

    if (hasFocus()) {
        // A dotted frame inside the bevel, drawn here rather than by the
        // style: some styles show focus only after a key moved it.
        painter.setPen(QPen(colours.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            rect().adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
}
