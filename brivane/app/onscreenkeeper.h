#pragma once
// Keeps the program's windows and dialogs wholly on the screen as they show,
// frame included: at a large scale (HiDPI) a window's own size, or a
// dialog's laid-out size, can exceed the screen's available area, and its
// title bar or its buttons (OK, Cancel) would be out of reach.
//
// Watches every widget of the application (install it on the application
// object). A framed window or dialog that shows is fitted into the available
// area of its screen: moved in, and shrunk where it is too large, below its
// layout's minimum size if need be. The frame is known only once the window
// manager has framed the window, so the fit is made again whenever the
// window moves or changes its size in the first moments after it showed.
// Frameless windows (full screen, the drop box), menus, tooltips and the
// splash place themselves and are left alone, as are maximized windows.

#include <QElapsedTimer>
#include <QObject>

class QWidget;

class OnScreenKeeper : public QObject
{
    Q_OBJECT
public:
    explicit OnScreenKeeper(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Moves and shrinks a shown window so that its frame lies in the
    // available area of its screen; a window that fits stays as it is.
    static void fit(QWidget &window);

private:
    static bool isFitted(const QWidget &window);

    QElapsedTimer m_clock;
};
