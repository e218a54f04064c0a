// Writes a picture of the rebar and the close bar in a 900x120 window, laid
// out as the main window does, for checking the drawing by eye.

#include "brivane/window/layout/closebar.h"
#include "brivane/window/layout/closebargeometry.h"
#include "brivane/window/layout/coolbar.h"
#include "brivane/window/layout/coolbarbands.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QTextStream>
#include <QToolBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Without an argument the picture goes to a fixed file under /tmp.
    const QString file =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/coolbar.png");

    QWidget window;
    window.resize(900, 120);
    window.setAutoFillBackground(true);
    // A dark background makes the bars' edges stand out in the picture.
    window.setBackgroundRole(QPalette::Dark);

    // The object names match the bands' children in the main window.
    auto *toolbar = new QToolBar;
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const QStyle *style = window.style();
    toolbar->addAction(style->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"));
    toolbar->addAction(style->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"));
    toolbar->addAction(style->standardIcon(QStyle::SP_BrowserStop), QStringLiteral("Stop"));
    toolbar->addAction(style->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Refresh"));
    toolbar->addAction(style->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Home"));
    auto *address = new QComboBox;
    address->setObjectName(QStringLiteral("URLText"));
    address->setEditable(true);
    address->setEditText(QStringLiteral("http://www.example.com/"));
    auto *links = new QToolBar;
    links->setObjectName(QStringLiteral("Toolbar2"));
    links->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    links->addAction(style->standardIcon(QStyle::SP_FileLinkIcon), QStringLiteral("Links"));
    links->addAction(style->standardIcon(QStyle::SP_FileLinkIcon), QStringLiteral("News"));

    // Both bars are children of the window; the rebar, made later, starts above the close bar in
    // stacking order.
    auto *closeBar = new CloseBar(&window);
    auto *coolBar = new CoolBar(&window);
    coolBar->setBandChild(CoolBarBands::Toolbar, toolbar);
    coolBar->setBandChild(CoolBarBands::Address, address);
    coolBar->setBandChild(CoolBarBands::Links, links);

    // The window's own layout: the close bar at the right edge, a little
    // higher than the rebar, which runs a little under it.
    const int rebarHeight = coolBar->heightForWidth(window.width());
    // The close bar's rectangle comes from the window width, the rebar height and the bar's
    // preferred size.
    closeBar->setGeometry(CloseBarGeometry::areaRect(window.width(), rebarHeight,
                                                     QRect(QPoint(0, 0), closeBar->sizeHint())));
    // The rebar is as wide as rebarWidth allows for the close bar's left edge.
    coolBar->setGeometry(0, 0, CloseBarGeometry::rebarWidth(closeBar->x()), rebarHeight);
    // Raised so the part of the rebar running under it is covered.
    closeBar->raise();

    window.show();
    // The grabbed picture is written out; the exit code is 0 only when saving worked.
    const bool saved = window.grab().save(file);
    QTextStream(stdout) << (saved ? "wrote " : "could not write ") << file << '\n';
    return saved ? 0 : 1;
}
