/*
 * Lays out the view area as a plug-in bar on the left, a splitter strip, and the browser box
 * filling the rest, from a bar width kept in twips. LayoutViewArea places all three whenever the
 * size or the width changes. Dragging the splitter moves only a separate grey drag bar, kept away
 * from the window's edges. On release the width is taken from the drag bar, laid out again and
 * announced by plugInBarResized.
 */
#include "brivane/window/layout/viewarea.h"

#include "brivane/window/tabs/tabwidthrule.h"

#include <QMouseEvent>
#include <algorithm>

int ViewArea::limitedBarWidth(int wantedTwips, int windowWidthTwips)
{
    // The result stays at least kEdgeLimitTwips from both edges, and on a window narrower than
    // twice that the left limit wins. Were the limit 100 on a window 1000 wide, a wanted 950 would
    // give 900 and a wanted 20 would give 100.
    return std::max(kEdgeLimitTwips, std::min(wantedTwips, windowWidthTwips - kEdgeLimitTwips));
}

ViewArea::ViewArea(QWidget *browserBox, QWidget *parent)
    : QWidget(parent), m_plugInBox(new QWidget(this)), m_splitter(new QWidget(this)),
      m_dragBar(new QWidget(this)), m_browserBox(browserBox)
{
    setObjectName(QStringLiteral("ViewArea"));
    // The box handed in is reparented, so from now on it is a child of the view area.
    m_browserBox->setParent(this);
    m_browserBox->setObjectName(QStringLiteral("BrowserBox"));

    m_plugInBox->setObjectName(QStringLiteral("PlugInBox"));
    m_plugInBox->setAutoFillBackground(true);
    QPalette blue = m_plugInBox->palette();
    blue.setColor(QPalette::Window, QColor(57, 108, 166));
    m_plugInBox->setPalette(blue);

    m_splitter->setObjectName(QStringLiteral("imgSplitter"));
    m_splitter->setCursor(Qt::SplitHCursor);
    m_splitter->installEventFilter(this);

    m_dragBar->setObjectName(QStringLiteral("picSplitter"));
    m_dragBar->setAutoFillBackground(true);
    QPalette grey = m_dragBar->palette();
    grey.setColor(QPalette::Window, Qt::gray);
    m_dragBar->setPalette(grey);
    m_dragBar->hide();

    // The children are laid out once at the closed width.
    setPlugInBarWidth(kClosedWidthTwips);
}

int ViewArea::toTwips(int pixels) const
{
    return TabWidthRule::twipsFromPixels(pixels);
}

int ViewArea::toPixels(int twips) const
{
    return TabWidthRule::pixelsFromTwips(twips);
}

void ViewArea::setPlugInBarWidth(int twips)
{
    m_barWidth = twips;
    LayoutViewArea();
}

void ViewArea::LayoutViewArea()
{
    // When the bar is closed, the bar and the splitter get zero width and are hidden, and the
    // browser box takes the full width.
    const int bar = plugInBarOpen() ? toPixels(m_barWidth) : 0;
    m_plugInBox->setVisible(plugInBarOpen());
    m_splitter->setVisible(plugInBarOpen());
    m_plugInBox->setGeometry(0, 0, bar, height());
    m_splitter->setGeometry(bar, 0, plugInBarOpen() ? kSplitterPixels : 0, height());
    const int left = plugInBarOpen() ? bar + kSplitterPixels : 0;
    // The width is clamped to 0, so a bar wider than the view never gives the browser box a
    // negative width.
    m_browserBox->setGeometry(left, 0, std::max(0, width() - left), height());
    m_splitter->raise();
}

void ViewArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutViewArea();
}

void ViewArea::beginSplitterDrag()
{
    m_dragging = true;
    // The drag bar starts over the splitter and moves on its own; the real layout changes only on
    // release.
    m_dragBar->setGeometry(m_splitter->x(), 0, kSplitterPixels, height());
    m_dragBar->show();
    m_dragBar->raise();
}

void ViewArea::moveSplitterDrag(int x)
{
    // A move that does not follow a left press is ignored. The position is converted to twips and
    // back, so the edge limit is applied in the same unit as the stored width.
    if (!m_dragging)
        return;
    // The bar's width keeps its distance from both edges of the window.
    m_dragBar->move(toPixels(limitedBarWidth(toTwips(x), toTwips(window()->width()))), 0);
}

void ViewArea::endSplitterDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    m_dragBar->hide();
    // The drag bar's left edge, in the view area's pixels, becomes the new width in twips.
    m_barWidth = toTwips(m_dragBar->x());
    LayoutViewArea();
    Q_EMIT plugInBarResized(m_barWidth);
}

bool ViewArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_splitter)
        return QWidget::eventFilter(watched, event);
    // The cast is made up front but read only in the mouse cases below.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            beginSplitterDrag();
        // Presses with other buttons are consumed as well, so the splitter never receives them.
        return true;
    case QEvent::MouseMove:
        // The position is mapped from the splitter to the view area, whose coordinates the drag
        // bar uses.
        moveSplitterDrag(m_splitter->mapTo(this, mouse->position().toPoint()).x());
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton)
            endSplitterDrag();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
