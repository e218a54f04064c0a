#pragma once
// The page area inside the tab strip's client area: the plug-in bar
// PlugInBox at the left, the splitter imgSplitter on its right edge, and the
// view container BrowserBox filling the rest. Dragging the splitter shows a
// grey drag bar; on release the bar takes the new width, kept at least 1000
// twips from either edge of the window.

#include <QWidget>

class QLabel;

class ViewArea : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kClosedWidthTwips = -40;
    static constexpr int kEdgeLimitTwips = 1000;
    static constexpr int kSplitterPixels = 5;

    // The width a drag may give the bar, both in twips of the window.
    static int limitedBarWidth(int wantedTwips, int windowWidthTwips);

    ViewArea(QWidget *browserBox, QWidget *parent = nullptr);

    QWidget *plugInBox() const { return m_plugInBox; }
    QWidget *browserBox() const { return m_browserBox; }
    QWidget *splitter() const { return m_splitter; }

    // The bar's width in twips, kClosedWidthTwips while it is closed.
    int plugInBarWidth() const { return m_barWidth; }
    void setPlugInBarWidth(int twips);
    bool plugInBarOpen() const { return m_barWidth > 0; }

    // LayoutViewArea: places the bar, the splitter and the view container.
    void LayoutViewArea();

    // The splitter drag, in this widget's coordinates (the mouse handlers use them).
    void beginSplitterDrag();
    void moveSplitterDrag(int x);
    void endSplitterDrag();

Q_SIGNALS:
    // The user gave the bar a new width (twips); the owner stores it.
    void plugInBarResized(int twips);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int toTwips(int pixels) const;
    int toPixels(int twips) const;

    QWidget *m_plugInBox;
    QWidget *m_splitter;
    QWidget *m_dragBar;
    QWidget *m_browserBox;
    int m_barWidth = kClosedWidthTwips;
    bool m_dragging = false;
};
