/*
 * Draws ProgressRule's picture for each report. ProgressPic stores the picture and schedules a
 * repaint, and paintEvent fills a bar in proportion to the percentage.
 */
#include "brivane/window/status/progresspicture.h"

#include <QPainter>

#include <algorithm>

ProgressPicture::ProgressPicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Progress"));
    setVisible(false);
}

void ProgressPicture::ProgressPic(int progress, int maximum)
{
    // Shown on any report, even one ProgressRule gives no picture for; the last picture then
    // stays.
    setVisible(true);
    std::optional<ProgressRule::Picture> next = ProgressRule::picture(progress, maximum);
    if (!next)
        return;
    m_picture = std::move(next);
    update();
}

QSize ProgressPicture::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Twice the width of "100%", so the widest text fits with room to spare.
    return {metrics.horizontalAdvance(QStringLiteral("100%")) * 2, metrics.height() + 4};
}

void ProgressPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!m_picture)
        return;
    // Clamped so the bar never passes the edge: width 120 at 50 percent fills 60 pixels.
    const int percent = std::clamp(m_picture->percent, 0, 100);
    painter.fillRect(QRect(0, 0, width() * percent / 100, height()), kBarColor);
    painter.setPen(m_picture->whiteText ? QColor(Qt::white) : QColor(Qt::black));
    painter.drawText(rect(), Qt::AlignCenter, m_picture->text);
}
