#pragma once
// The tab strip `Tb1`: draws the tabs of a TabStripModel as tabs, buttons or
// flat buttons, above or below the pages, on one row or several, and turns
// mouse input into the strip's click, middle-click and right-button signals.
//
// The strip's rows of tabs form a band along its top (or bottom) edge; the rest
// of the widget is its client area (clientRect), framed like a tab widget's
// page, where the owner may place the page area. heightForWidth gives the
// band's height alone, for owners that use the strip as a bar.
//
// The strip selects nothing itself: the selection is the model's, and the
// strip only draws it. A left click on a tab raises tabClicked, also when the
// tab is already selected; a middle click raises tabMiddleClicked; the right
// button's release asks for the menu. While clicks are disabled the strip
// takes no mouse input at all.
//
// The translation walk reaches the strip as a TranslatableControl: each tab's
// caption, then its tooltip, and the window's font.

#include "brivane/language/translatablecontrol.h"
#include "brivane/window/tabs/tabrowlayout.h"
#include "brivane/window/tabs/tabstyle.h"

#include <QIcon>
#include <QList>
#include <QWidget>

#include <optional>

class QStyleOptionTab;
class TabStripModel;

class TabStrip : public QWidget, public TranslatableControl
{
    Q_OBJECT
public:
    explicit TabStrip(TabStripModel &model, QWidget *parent = nullptr);

    // Eight icons from the style's standard icons, in the places the program
    // uses (7 a page at rest, 3 a page loading in the background), for use
    // until the owner hands over its own image list.
    static QList<QIcon> standardImageList(const QStyle &style);
    void setImageList(const QList<QIcon> &icons);

    void setTabStyle(TabStyle style);
    TabStyle tabStyle() const { return m_style; }
    // What the strip really shows: below the pages, always tabs.
    TabStyle effectiveTabStyle() const;
    void setPlacement(TabPlacement placement);
    TabPlacement placement() const { return m_placement; }
    void setMultiRow(bool multiRow);
    bool multiRow() const { return m_multiRow; }

    // Automatic widths give every tab an equal fixed width that shares the
    // client width among the tabs present now (it is not recomputed when the
    // strip is resized or a tab is removed); otherwise the widths follow the
    // captions and fill the rows.
    void fitTabWidths(bool autoAdjustWidth);
    void setFixedTabWidth(std::optional<int> pixels);
    std::optional<int> fixedTabWidth() const { return m_fixedWidth; }

    const TabStripModel &model() const { return m_model; }
    // What a left click on the tab does, for assistive technology: raises
    // tabClicked while clicks are enabled and the tab exists. True when it did.
    bool activateTab(int index);

    void setClicksEnabled(bool enabled) { m_clicksEnabled = enabled; }
    bool clicksEnabled() const { return m_clicksEnabled; }

    int rowCount() const { return m_layout.rowCount; }
    // The picture of the tab at this index from the image list, or none.
    QIcon iconOf(int index) const;
    QRect tabRect(int index) const;
    // Where a tab's caption is drawn: the tab less its padding, its icon and
    // the offset of a pressed button. The caption is drawn as the caption
    // rules made it, cut only by the edge of this rectangle, never shortened
    // again; a tab whose width follows its caption holds all of it.
    QRect labelRect(int index) const;
    int tabAt(const QPoint &pos) const;
    int tabBandHeight() const { return bandHeight(m_layout.rowCount); }
    QRect clientRect() const;

    void translateTexts(const TextMap &map) override;
    bool takesWindowFont() const override { return true; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void tabClicked(int index);
    void tabMiddleClicked(int index);
    void rightButtonReleased(const QPoint &globalPos);
    void rowCountChanged(int rows);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Metrics
    {
        int padding = 0; // left and right of a tab's label
        int spacing = 0; // between neighbouring tabs and rows
        int rowHeight = 0;
    };

    Metrics metrics() const;
    bool showsTabs() const { return effectiveTabStyle() == TabStyle::Tabs; }
    int preferredWidth(int index) const;
    QRect paddedRect(int index) const;
    TabRowLayout::Result arrangeFor(int width) const;
    int bandHeight(int rows) const;
    int displayRow(int row) const;
    void relayout();
    void setHovered(int index);
    void announceTabs();
    void announceCaption(int index);
    void announceSelection(int index);

    void paintTabShape(QPainter &painter, int index) const;
    void paintButtonPanel(QPainter &painter, int index) const;
    void paintLabel(QPainter &painter, int index) const;
    void paintClientFrame(QPainter &painter) const;

    TabStripModel &m_model;
    QList<QIcon> m_images;
    TabStyle m_style = TabStyle::Tabs;
    TabPlacement m_placement = TabPlacement::Top;
    bool m_multiRow = true;
    std::optional<int> m_fixedWidth;
    bool m_clicksEnabled = true;
    int m_hovered = -1;
    TabRowLayout::Result m_layout;
};
