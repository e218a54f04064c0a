/*
 * A fixed 420 by 240 frameless splash that stays on top, centred on the primary screen. It
 * repaints its status line whenever Load is given a new text.
 */
#include "brivane/window/session/splashwindow.h"

#include "brivane/desktop/artwork.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace {
constexpr int kWidth = 420;
constexpr int kHeight = 240;
constexpr int kStatusHeight = 34;
} // namespace

SplashWindow::SplashWindow(bool inUse, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_inUse(inUse), m_status(QStringLiteral("Loading ..."))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Brivane 2001 Loading"));
    setFixedSize(kWidth, kHeight);
    // Centres on the whole primary screen; with no screen the widget keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashWindow::Load(const QString &text)
{
    // When not in use, the status text stays "Loading ..." and no events are processed.
    if (!m_inUse)
        return;
    m_status = text;
    activateWindow();
    update();
    // Start-up runs without returning to the event loop, so this lets the update() above repaint
    // now; any other pending events run too.
    QCoreApplication::processEvents();
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);

    // The picture: centred in the space above the status text.
    const QRect pictureArea(0, 0, width(), height() - kStatusHeight);
    // A 300 by 140 picture centred in the 420 by 206 area above the status line. That area's
    // centre is (209, 102), giving the top-left (59, 32).
    const QRect picture(pictureArea.center().x() - 150, pictureArea.center().y() - 70, 300, 140);
    QLinearGradient sky(picture.topLeft(), picture.bottomLeft());
    sky.setColorAt(0, QColor(57, 108, 166));
    sky.setColorAt(1, QColor(120, 160, 210));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawRoundedRect(picture, 10, 10);
    QFont title = font();
    title.setPointSize(26);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    const int iconSide = 64;
    const QRect icon(picture.left() + 24, picture.center().y() - iconSide / 2, iconSide, iconSide);
    painter.drawPixmap(icon,
                       Artwork::pixmap(Artwork::ProgramIcon, icon.size(), devicePixelRatioF()));
    // The icon ends 88 pixels into the picture, so the title is centred in the space to its right.
    painter.drawText(picture.adjusted(icon.width() + 24, 0, 0, 0), Qt::AlignCenter,
                     QStringLiteral("Brivane"));

    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, height() - kStatusHeight, width(), kStatusHeight), Qt::AlignCenter,
                     m_status);

    // Antialiasing is off so the one-pixel frame stays crisp. Shrinking by one pixel keeps the
    // right and bottom edges inside the widget.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(kFrameColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
