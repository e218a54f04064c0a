/*
 * Lays out and draws the tabs of a TabStripModel, and turns mouse, tooltip and accessibility
 * events into signals. Model signals, style, placement, row mode, fixed width, font, style and
 * size changes all run relayout. relayout passes the caption-based preferred width of each tab to
 * TabRowLayout::arrange and stores each tab's row and x in m_layout. tabRect turns such a place
 * into widget coordinates, and hit testing, tooltips and painting all go through it. The selection
 * stays in the model: the strip reads it when painting and only forwards clicks.
 */
#include "brivane/window/tabs/tabstrip.h"

#include "brivane/window/tabs/tabstripmodel.h"
#include "brivane/window/tabs/tabwidthrule.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrame = 2; // between the rows and the strip's outer edge
constexpr int kIconSize = 16;
constexpr int kIconGap = 4; // between a tab's icon and its caption

} // namespace

TabStrip::TabStrip(TabStripModel &model, QWidget *parent)
    : QWidget(parent), m_model(model), m_images(standardImageList(*style()))
{
    setObjectName(QStringLiteral("Tb1"));
    // Mouse tracking lets mouseMoveEvent follow the hovered tab while no button is held.
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The band's height depends on how many rows the tabs need at a given width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    // Count and caption changes can alter widths or rows, so they re-arrange; icon and selection
    // changes only repaint.
    connect(&m_model, &TabStripModel::tabAppended, this, &TabStrip::relayout);
    connect(&m_model, &TabStripModel::tabRemoved, this, &TabStrip::relayout);
    connect(&m_model, &TabStripModel::cleared, this, &TabStrip::relayout);
    connect(&m_model, &TabStripModel::captionChanged, this, &TabStrip::relayout);
    connect(&m_model, &TabStripModel::iconChanged, this, qOverload<>(&QWidget::update));
    connect(&m_model, &TabStripModel::selectionChanged, this, qOverload<>(&QWidget::update));
    // Screen readers follow the tabs as they come, go, change and get chosen.
    connect(&m_model, &TabStripModel::tabAppended, this, &TabStrip::announceTabs);
    connect(&m_model, &TabStripModel::tabRemoved, this, &TabStrip::announceTabs);
    connect(&m_model, &TabStripModel::cleared, this, &TabStrip::announceTabs);
    connect(&m_model, &TabStripModel::captionChanged, this, &TabStrip::announceCaption);
    connect(&m_model, &TabStripModel::selectionChanged, this, &TabStrip::announceSelection);
    // Arranges tabs the model already holds before the strip was built.
    relayout();
}

bool TabStrip::activateTab(int index)
{
    // Applies the same checks as a real left click, so assistive activation cannot reach a tab the
    // mouse could not.
    if (!m_clicksEnabled || !m_model.contains(index))
        return false;
    Q_EMIT tabClicked(index);
    return true;
}

void TabStrip::announceTabs()
{
    // Builds no event while no assistive client is listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void TabStrip::announceCaption(int index)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void TabStrip::announceSelection(int index)
{
    // Index -1, sent after clear or after the last tab is removed, is not announced.
    if (!QAccessible::isActive() || index < 0)
        return;
    // The selected child's state change is sent first, then a Selection event naming the same
    // child.
    QAccessible::State selected;
    selected.selected = true;
    QAccessibleStateChangeEvent changed(this, selected);
    changed.setChild(index);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent event(this, QAccessible::Selection);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

QList<QIcon> TabStrip::standardImageList(const QStyle &style)
{
    const QStyle::StandardPixmap pixmaps[] = {
        QStyle::SP_ArrowBack,
        QStyle::SP_ArrowForward,
        QStyle::SP_BrowserStop,
        QStyle::SP_BrowserReload,
        QStyle::SP_DirHomeIcon,
        QStyle::SP_DialogSaveButton,
        QStyle::SP_FileDialogDetailedView,
        QStyle::SP_FileIcon,
    };
    QList<QIcon> icons;
    // The position in this list is the icon number that the model stores for a tab.
    for (QStyle::StandardPixmap pixmap : pixmaps)
        icons.append(style.standardIcon(pixmap));
    return icons;
}

void TabStrip::setImageList(const QList<QIcon> &icons)
{
    m_images = icons;
    relayout();
}

void TabStrip::setTabStyle(TabStyle style)
{
    m_style = style;
    relayout();
}

TabStyle TabStrip::effectiveTabStyle() const
{
    return m_placement == TabPlacement::Bottom ? TabStyle::Tabs : m_style;
}

void TabStrip::setPlacement(TabPlacement placement)
{
    m_placement = placement;
    relayout();
}

void TabStrip::setMultiRow(bool multiRow)
{
    m_multiRow = multiRow;
    relayout();
}

void TabStrip::fitTabWidths(bool autoAdjustWidth)
{
    if (!autoAdjustWidth) {
        // With automatic widths off, the fixed width is dropped, so widths follow the captions
        // again.
        setFixedTabWidth(std::nullopt);
        return;
    }
    // The rule works in twips, so the client width (the widget less both frames) is converted in,
    // and the result is converted back with a floor of 1 pixel. When the rule gives no width, the
    // fixed width already set stays.
    const int clientTwips = TabWidthRule::twipsFromPixels(width() - 2 * kFrame);
    const std::optional<int> twips =
        TabWidthRule::fixedWidthTwips(clientTwips, m_model.count(), effectiveTabStyle());
    if (twips)
        setFixedTabWidth(std::max(1, TabWidthRule::pixelsFromTwips(*twips)));
}

void TabStrip::setFixedTabWidth(std::optional<int> pixels)
{
    m_fixedWidth = pixels;
    relayout();
}

QRect TabStrip::tabRect(int index) const
{
    // Any index outside the layout, including -1, gives an empty rect.
    if (index < 0 || index >= m_layout.places.size())
        return {};
    const Metrics m = metrics();
    const TabRowLayout::Place &place = m_layout.places.at(index);
    const int band = tabBandHeight();
    // Tabs touch the client area; buttons keep a margin on both sides.
    const int firstRowTop =
        m_placement == TabPlacement::Top ? kFrame : height() - band + (showsTabs() ? 0 : kFrame);
    // Example with tabs on top, row height 24 and spacing 0: a tab in display row 1 starts at y =
    // 2 + 24 = 26, and at x = 2 + place.x.
    return QRect(kFrame + place.x, firstRowTop + displayRow(place.row) * (m.rowHeight + m.spacing),
                 place.width, m.rowHeight);
}

int TabStrip::displayRow(int row) const
{
    // Tabs keep the selected tab's row next to the client area, so that the
    // selected tab joins the page; the rows keep their cyclic order.
    const int rows = m_layout.rowCount;
    const int selected = m_model.selectedIndex();
    // With buttons, one row or no valid selection, the rows stay in layout order.
    if (!showsTabs() || rows < 2 || selected < 0 || selected >= m_layout.places.size())
        return row;
    const int selectedRow = m_layout.places.at(selected).row;
    // Example with 3 rows and the selected tab in row 0. On top, the shift is 2, so row 0 shows as
    // row 2, the lowest row next to the page. At the bottom, the shift is 3, so row 0 stays at 0,
    // the top row next to the page.
    const int shift =
        m_placement == TabPlacement::Top ? rows - 1 - selectedRow : rows - selectedRow;
    return (row + shift) % rows;
}

int TabStrip::tabAt(const QPoint &pos) const
{
    // Gives the first tab whose rect holds the point, or -1 over the frame or empty space.
    for (int i = 0; i < m_layout.places.size(); ++i) {
        if (tabRect(i).contains(pos))
            return i;
    }
    return -1;
}

QRect TabStrip::clientRect() const
{
    const int band = tabBandHeight();
    const int top = m_placement == TabPlacement::Top ? band : 0;
    // The height is clamped at 0 before the frame inset, so a strip no taller than its band gives
    // an empty rect.
    return QRect(0, top, width(), std::max(0, height() - band))
        .adjusted(kFrame, kFrame, -kFrame, -kFrame);
}

void TabStrip::translateTexts(const TextMap &map)
{
    // setCaption and setTooltip change nothing when the text is unchanged; each real caption
    // change relayouts the strip and is announced.
    for (int i = 0; i < m_model.count(); ++i) {
        m_model.setCaption(i, map(m_model.caption(i)));
        m_model.setTooltip(i, map(m_model.tooltip(i)));
    }
}

QSize TabStrip::sizeHint() const
{
    // The width is the sum of all tabs laid side by side on one row, at least 200, and the height
    // is what that width needs.
    int natural = 2 * kFrame;
    for (int i = 0; i < m_model.count(); ++i)
        natural += preferredWidth(i) + metrics().spacing;
    const int hintWidth = std::max(natural, 200);
    return QSize(hintWidth, heightForWidth(hintWidth));
}

QSize TabStrip::minimumSizeHint() const
{
    // One row of tabs, whatever the model holds.
    return QSize(4 * kFrame, bandHeight(1));
}

int TabStrip::heightForWidth(int width) const
{
    // Arranges the tabs for the given width without touching m_layout.
    return bandHeight(arrangeFor(width).rowCount);
}

bool TabStrip::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int index = tabAt(help->pos());
        // tooltip(-1) is empty, so a point off the tabs falls through to hideText.
        const QString tip = m_model.tooltip(index);
        if (index >= 0 && !tip.isEmpty())
            QToolTip::showText(help->globalPos(), tip, this, tabRect(index));
        else
            QToolTip::hideText();
        // The event is handled here in every case, so QWidget's own tooltip handling never runs.
        return true;
    }
    return QWidget::event(event);
}

void TabStrip::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        relayout();
    QWidget::changeEvent(event);
}

void TabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The row arrangement depends on the width, so every resize re-arranges.
    relayout();
}

void TabStrip::mousePressEvent(QMouseEvent *event)
{
    // A left press over the selected tab still raises tabClicked; the press itself changes no
    // selection.
    if (!m_clicksEnabled || event->button() != Qt::LeftButton)
        return;
    if (const int index = tabAt(event->position().toPoint()); index >= 0)
        Q_EMIT tabClicked(index);
}

void TabStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_clicksEnabled)
        return;
    // The right button is reported anywhere on the strip, with its global position; the middle
    // button is reported only over a tab.
    if (event->button() == Qt::RightButton) {
        Q_EMIT rightButtonReleased(event->globalPosition().toPoint());
    } else if (event->button() == Qt::MiddleButton) {
        if (const int index = tabAt(event->position().toPoint()); index >= 0)
            Q_EMIT tabMiddleClicked(index);
    }
}

void TabStrip::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(tabAt(event->position().toPoint()));
}

void TabStrip::leaveEvent(QEvent *event)
{
    // Leaving the widget clears the hover, which mouseMoveEvent cannot do once the mouse is
    // outside.
    setHovered(-1);
    QWidget::leaveEvent(event);
}

void TabStrip::setHovered(int index)
{
    // Repaints only when the hovered tab really changes, since mouse moves arrive constantly.
    if (index == m_hovered)
        return;
    m_hovered = index;
    update();
}

TabStrip::Metrics TabStrip::metrics() const
{
    Metrics m;
    // The row is at least as tall as an icon. Example: with a font 14 high, a tab row is 16 + 8 =
    // 24 and a button row is 26.
    const int textHeight = std::max(fontMetrics().height(), kIconSize);
    if (showsTabs()) {
        m.padding = 8;
        m.spacing = 0;
        m.rowHeight = textHeight + 8;
    } else {
        m.padding = 8;
        m.spacing = 3;
        m.rowHeight = textHeight + 10;
    }
    return m;
}

QIcon TabStrip::iconOf(int index) const
{
    const int icon = m_model.icon(index);
    // A negative icon index, or one past the image list, gives a null icon, so that tab gets no
    // icon space in either width or label.
    return icon >= 0 && icon < m_images.size() ? m_images.at(icon) : QIcon();
}

int TabStrip::preferredWidth(int index) const
{
    // Example: a caption advance of 40.3 and an icon give 2*8 + 16 + 4 + 41 = 77.
    const int iconWidth = iconOf(index).isNull() ? 0 : kIconSize + kIconGap;
    // The real advance rounded up: rounded to the nearest pixel it can fall
    // short of the caption by a fraction, and the caption no longer fits.
    const qreal text = QFontMetricsF(font()).horizontalAdvance(m_model.caption(index));
    return 2 * metrics().padding + iconWidth + static_cast<int>(std::ceil(text));
}

TabRowLayout::Result TabStrip::arrangeFor(int width) const
{
    QList<int> widths;
    for (int i = 0; i < m_model.count(); ++i)
        widths.append(preferredWidth(i));
    TabRowLayout::Options options;
    // Rows may use only the width inside the two side frames.
    options.availableWidth = width - 2 * kFrame;
    options.multiRow = m_multiRow;
    options.fixedWidth = m_fixedWidth;
    options.spacing = metrics().spacing;
    return TabRowLayout::arrange(widths, options);
}

int TabStrip::bandHeight(int rows) const
{
    const Metrics m = metrics();
    rows = std::max(rows, 1);
    const int innerMargin = showsTabs() ? 0 : kFrame;
    return kFrame + innerMargin + rows * m.rowHeight + (rows - 1) * m.spacing;
}

void TabStrip::relayout()
{
    // The old row count is kept so that updateGeometry and rowCountChanged fire only when the
    // band's height can change.
    const int rowsBefore = m_layout.rowCount;
    m_layout = arrangeFor(width());
    // A hovered index left past the end by a removal would otherwise highlight a tab that is no
    // longer there.
    if (m_hovered >= m_model.count())
        m_hovered = -1;
    if (m_layout.rowCount != rowsBefore) {
        updateGeometry();
        Q_EMIT rowCountChanged(m_layout.rowCount);
    }
    update();
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintClientFrame(painter);
    const int selected = m_model.selectedIndex();
    // Every other tab is drawn first, in index order.
    for (int i = 0; i < m_model.count(); ++i) {
        if (i == selected)
            continue;
        showsTabs() ? paintTabShape(painter, i) : paintButtonPanel(painter, i);
        paintLabel(painter, i);
    }
    // The selected tab last, so that it overlaps its neighbours.
    if (m_model.contains(selected)) {
        showsTabs() ? paintTabShape(painter, selected) : paintButtonPanel(painter, selected);
        paintLabel(painter, selected);
    }
}

void TabStrip::paintClientFrame(QPainter &painter) const
{
    // Button styles draw no page frame or base line.
    if (!showsTabs())
        return;
    const QTabBar::Shape shape =
        m_placement == TabPlacement::Top ? QTabBar::RoundedNorth : QTabBar::RoundedSouth;
    // Undoes clientRect's inset, so the frame covers all of the widget outside the band.
    const QRect client = clientRect().adjusted(-kFrame, -kFrame, kFrame, kFrame);
    // A client taller than the two frames has room for a page, so it gets a tab-widget frame.
    if (client.height() > 2 * kFrame) {
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        frame.rect = client;
        frame.shape = shape;
        frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
        return;
    }
    // No client area: a base line along the edge the tabs stand on.
    QStyleOptionTabBarBase base;
    base.initFrom(this);
    base.shape = shape;
    // Example with a band 50 high: on top, the line lies at y = 49, the band's last row; at the
    // bottom, it lies at height() - 50.
    const int edge =
        m_placement == TabPlacement::Top ? tabBandHeight() - 1 : height() - tabBandHeight();
    base.rect = QRect(0, edge, width(), 1);
    base.selectedTabRect = tabRect(m_model.selectedIndex());
    style()->drawPrimitive(QStyle::PE_FrameTabBarBase, &base, &painter, this);
}

void TabStrip::paintTabShape(QPainter &painter, int index) const
{
    QStyleOptionTab option;
    option.initFrom(this);
    // Styles flip south tabs about their own top edge, so each tab is drawn
    // as if its row began at y = 0.
    const QRect rect = tabRect(index);
    option.rect = rect.translated(0, -rect.top());
    option.shape = m_placement == TabPlacement::Top ? QTabBar::RoundedNorth : QTabBar::RoundedSouth;
    // Layout row, not display row, so the style sees the row order the layout gave.
    option.row = m_layout.places.at(index).row;

    const int selected = m_model.selectedIndex();
    // Neighbours by index in the same layout row decide whether the style draws this tab as the
    // only, first, middle or last one.
    const bool sameRowBefore = index > 0 && m_layout.places.at(index - 1).row == option.row;
    const bool sameRowAfter =
        index + 1 < m_layout.places.size() && m_layout.places.at(index + 1).row == option.row;
    if (!sameRowBefore && !sameRowAfter)
        option.position = QStyleOptionTab::OnlyOneTab;
    else if (!sameRowBefore)
        option.position = QStyleOptionTab::Beginning;
    else if (!sameRowAfter)
        option.position = QStyleOptionTab::End;
    else
        option.position = QStyleOptionTab::Middle;
    if (sameRowBefore && selected == index - 1)
        option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
    else if (sameRowAfter && selected == index + 1)
        option.selectedPosition = QStyleOptionTab::NextIsSelected;

    // initFrom sets MouseOver for the whole widget under the mouse; clearing it leaves the
    // highlight to the hovered tab alone.
    option.state &= ~QStyle::State_MouseOver;
    if (index == selected)
        option.state |= QStyle::State_Selected;
    if (index == m_hovered)
        option.state |= QStyle::State_MouseOver;
    // Styles draw a selected tab beyond its rect and count on the tab bar's
    // edge to cut it; here it may only reach into the page's frame, to join it.
    QRect clip = option.rect;
    if (index == selected) {
        const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
        // Example: with an overlap of 2 on top, the clip reaches 2 pixels below the tab into the
        // page frame; at the bottom, it reaches 2 pixels above.
        clip.adjust(0, m_placement == TabPlacement::Bottom ? -overlap : 0, 0,
                    m_placement == TabPlacement::Top ? overlap : 0);
    }
    painter.save();
    // Moves the painter back to the tab's real row after drawing it as if at y = 0.
    painter.translate(0, rect.top());
    painter.setClipRect(clip);
    style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
    painter.restore();
}

void TabStrip::paintButtonPanel(QPainter &painter, int index) const
{
    const bool selected = index == m_model.selectedIndex();
    const bool hovered = index == m_hovered;
    // Flat buttons show a panel only while pressed or under the mouse.
    if (effectiveTabStyle() == TabStyle::FlatButtons && !selected && !hovered)
        return;
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = tabRect(index);
    // initFrom sets MouseOver for any point on the widget, so it is cleared and set again only for
    // the hovered button.
    option.state &= ~QStyle::State_MouseOver;
    option.state |= selected ? (QStyle::State_Sunken | QStyle::State_On) : QStyle::State_Raised;
    if (hovered)
        option.state |= QStyle::State_MouseOver;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
}

QRect TabStrip::paddedRect(int index) const
{
    QRect area = tabRect(index).adjusted(metrics().padding, 0, -metrics().padding, 0);
    // A selected button is drawn sunken, so its icon and caption shift by one pixel, as on a
    // pressed push button.
    const bool pressed = !showsTabs() && index == m_model.selectedIndex();
    if (pressed)
        area.translate(1, 1);
    return area;
}

QRect TabStrip::labelRect(int index) const
{
    QRect area = paddedRect(index);
    if (!iconOf(index).isNull())
        area.setLeft(area.left() + kIconSize + kIconGap);
    return area;
}

void TabStrip::paintLabel(QPainter &painter, int index) const
{
    const QRect area = paddedRect(index);
    const QIcon icon = iconOf(index);
    if (!icon.isNull())
        icon.paint(&painter,
                   QRect(area.left(), area.center().y() - kIconSize / 2 + 1, kIconSize, kIconSize));
    // Tabs sit on the window background, buttons on button panels, so each takes that text colour.
    painter.setPen(palette().color(showsTabs() ? QPalette::WindowText : QPalette::ButtonText));
    painter.drawText(labelRect(index), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     m_model.caption(index));
}
