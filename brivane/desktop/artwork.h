#pragma once
// The program's own pictures, drawn as scalable pictures and rendered at the
// size and pixel density they are shown at, so they stay sharp at 1x and 2x:
// the program icon (main window, About box, splash, desktop entry), the drop
// box's picture and the About box's pictures.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace Artwork {

inline const QString ProgramIcon = QStringLiteral(":/artwork/brivane.svg");
inline const QString DropBox = QStringLiteral(":/artwork/dropbox.svg");
inline const QString AboutBanner = QStringLiteral(":/artwork/banner.svg");
// The four faces the About box's icon cycles through after its own.
QString aboutFace(int index);

// `picture` rendered at `logicalSize` for a screen of `devicePixelRatio`;
// a null pixmap when the picture cannot be read.
QPixmap pixmap(const QString &picture, QSize logicalSize, qreal devicePixelRatio);
// The picture's own size.
QSize naturalSize(const QString &picture);
// The program icon at the sizes window managers and panels ask for.
QIcon programIcon();

} // namespace Artwork
