/*
 * Draws and drives the rebar. Per-band extras (child widget, caption, minimum height) live in
 * m_parts at the model's band indices; relayout measures them into the CoolBarModel, asks the
 * model for a layout at the current width and places children and the drag handle in the
 * rectangles it returns. Every change comes through relayout: captions, children, font or style,
 * resizes, child layout requests and the model's layoutChanged, with a guard against re-entry. A
 * press on a gripper starts a drag that dragTo turns into row and edge moves on the model.
 */
#include "brivane/window/layout/coolbar.h"

#include "brivane/window/layout/coolbarbands.h"
#include "brivane/window/tabs/tabwidthrule.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace {

constexpr int kDragHandleSize = 16;
// The drag-address icon sits this far below the address bar's top.
constexpr int kDragHandleDropTwips = 80;

} // namespace

CoolBar::CoolBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CoolBar1"));
    // Mouse moves arrive without a button held, so the resize cursor can follow the grippers.
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The height is declared to depend on the width, answered by heightForWidth from the model's
    // layout.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    auto *handle = new QLabel(this);
    handle->setObjectName(QStringLiteral("DragURLBox"));
    handle->setFixedSize(kDragHandleSize, kDragHandleSize);
    handle->setPixmap(style()->standardIcon(QStyle::SP_FileLinkIcon).pixmap(kDragHandleSize));
    m_dragHandle = handle;

    CoolBarBands::addDesignedBands(m_model);
    // partsOf refuses any index past m_parts, so m_parts must be sized before the caption and
    // minimum height below can be set.
    m_parts.resize(m_model.count());
    setBandCaption(CoolBarBands::Address, CoolBarBands::AddressCaption);
    setBandMinimumHeight(CoolBarBands::Toolbar,
                         TabWidthRule::pixelsFromTwips(CoolBarBands::kToolbarMinHeightTwips));

    connect(&m_model, &CoolBarModel::layoutChanged, this, &CoolBar::relayout);
    connect(&m_model, &CoolBarModel::visibilityChanged, this, &CoolBar::handleVisibilityChanged);
    relayout();
}

CoolBar::Parts *CoolBar::partsOf(const QString &key)
{
    const int index = m_model.indexOf(key);
    // Null for a key the model does not know, or for a band m_parts has not caught up with yet.
    return index >= 0 && index < m_parts.size() ? &m_parts[index] : nullptr;
}

const CoolBar::Parts *CoolBar::partsOf(const QString &key) const
{
    const int index = m_model.indexOf(key);
    return index >= 0 && index < m_parts.size() ? &m_parts.at(index) : nullptr;
}

bool CoolBar::isAddressBand(int index) const
{
    return m_model.band(index).key == CoolBarBands::Address;
}

void CoolBar::setBandChild(const QString &key, QWidget *child)
{
    Parts *parts = partsOf(key);
    // Setting the same child again does nothing.
    if (!parts || parts->child == child)
        return;
    if (parts->child) {
        parts->child->removeEventFilter(this);
        // The old child is hidden and no longer watched, but stays the bar's child.
        parts->child->hide();
    }
    parts->child = child;
    const int index = m_model.indexOf(key);
    if (child) {
        // A widget given a new parent is hidden, so its visibility is set again afterwards from
        // the band's.
        child->setParent(this);
        child->installEventFilter(this);
        child->setVisible(m_model.band(index).visible);
        // A width of zero or less means the band has none of its own: header, the child's
        // preferred width and trailing padding become its width.
        if (m_model.band(index).width <= 0)
            m_model.setWidth(index, headerWidth(index) + child->sizeHint().width() + kBandPadding);
    }
    relayout();
}

QWidget *CoolBar::bandChild(const QString &key) const
{
    const Parts *parts = partsOf(key);
    return parts ? parts->child.data() : nullptr;
}

QString CoolBar::bandOf(const QWidget *child) const
{
    // A null child gives an empty key, even where some band has no child.
    for (int index = 0; index < m_parts.size(); ++index)
        if (child && m_parts[index].child == child)
            return m_model.band(index).key;
    return {};
}

void CoolBar::setBandCaption(const QString &key, const QString &caption)
{
    if (Parts *parts = partsOf(key)) {
        parts->caption = caption;
        relayout();
    }
}

QString CoolBar::bandCaption(const QString &key) const
{
    const Parts *parts = partsOf(key);
    return parts ? parts->caption : QString();
}

void CoolBar::translateTexts(const TextMap &map)
{
    for (Parts &parts : m_parts) {
        // Empty captions are not passed to the map.
        if (!parts.caption.isEmpty())
            parts.caption = map(parts.caption);
    }
    relayout();
}

int CoolBar::bandMinimumHeight(const QString &key) const
{
    const Parts *parts = partsOf(key);
    return parts ? parts->minHeight : 0;
}

void CoolBar::setBandMinimumHeight(const QString &key, int pixels)
{
    if (Parts *parts = partsOf(key)) {
        parts->minHeight = pixels;
        relayout();
    }
}

void CoolBar::setBackgroundPicture(const QPixmap &picture)
{
    m_background = picture;
    update();
}

QRect CoolBar::bandRect(const QString &key) const
{
    const int index = m_model.indexOf(key);
    return index >= 0 && index < m_layout.rects.size() ? m_layout.rects.at(index) : QRect();
}

QRect CoolBar::gripperRect(const QString &key) const
{
    return gripperRectAt(m_model.indexOf(key));
}

QRect CoolBar::gripperRectAt(int index) const
{
    if (index < 0 || index >= m_layout.rects.size() || m_layout.rects.at(index).isEmpty())
        return QRect();
    const QRect band = m_layout.rects.at(index);
    return QRect(band.x() + kBandPadding, band.y() + kBandPadding, kGripperWidth,
                 band.height() - 2 * kBandPadding);
}

int CoolBar::gripperAt(const QPoint &pos) const
{
    for (int i = 0; i < m_layout.rects.size(); ++i) {
        const QRect band = m_layout.rects.at(i);
        if (!band.isEmpty() &&
            QRect(band.x(), band.y(), kGripperWidth + 2 * kBandPadding, band.height())
                .contains(pos))
            return i;
    }
    return -1;
}

int CoolBar::headerWidth(int index) const
{
    // Gripper with padding on both sides makes 12 pixels; a caption adds its text width, and the
    // address band adds the 16-pixel drag handle plus padding.
    int width = kBandPadding + kGripperWidth + kBandPadding;
    if (index >= 0 && index < m_parts.size() && !m_parts.at(index).caption.isEmpty())
        width += fontMetrics().horizontalAdvance(m_parts.at(index).caption);
    if (isAddressBand(index))
        width += m_dragHandle->width() + kBandPadding;
    return width;
}

void CoolBar::measure()
{
    for (int i = 0; i < m_model.count() && i < m_parts.size(); ++i) {
        const Parts &parts = m_parts.at(i);
        int childMinWidth = 0;
        int contentHeight = parts.caption.isEmpty() ? 0 : fontMetrics().height();
        if (parts.child) {
            childMinWidth =
                std::max(parts.child->minimumSizeHint().width(), parts.child->minimumWidth());
            contentHeight = std::max(contentHeight, parts.child->sizeHint().height());
        }
        if (isAddressBand(i))
            contentHeight = std::max(contentHeight, m_dragHandle->height());
        // Header, the larger of the child's minimum size hint and minimum width, then trailing
        // padding.
        m_model.setMinWidth(i, headerWidth(i) + std::max(childMinWidth, 0) + kBandPadding);
        // Content plus padding above and below, but never below the band's own minimum; for
        // example a child hint of 22 gives 26 unless the minimum is larger.
        m_model.setHeight(i, std::max(parts.minHeight, contentHeight + 2 * kBandPadding));
    }
}

void CoolBar::relayout()
{
    // Setting widths in the model and moving children can raise layoutChanged or a child's
    // LayoutRequest, which would otherwise reenter here.
    if (m_relayingOut)
        return;
    m_relayingOut = true;
    // Follows any change in the model's band count before anything is read by index.
    m_parts.resize(m_model.count());
    measure();
    m_layout = m_model.layout(width());
    placeChildren();
    m_relayingOut = false;

    // Runs after the guard is cleared: the resize below calls relayout again through resizeEvent,
    // and that pass sees the height already reported and raises no second signal.
    updateGeometry();
    update();
    const int barHeight = m_layout.height;
    // m_reportedHeight starts at -1, so the first layout always reports its height.
    if (barHeight != m_reportedHeight) {
        m_reportedHeight = barHeight;
        if (height() != barHeight)
            resize(width(), barHeight);
        Q_EMIT heightChanged(barHeight);
    }
}

void CoolBar::placeChildren()
{
    // rects is read at every index of m_parts, so the model's layout must give one rectangle per
    // band.
    for (int i = 0; i < m_parts.size(); ++i) {
        QWidget *child = m_parts.at(i).child;
        const QRect band = m_layout.rects.at(i);
        const int left = band.x() + headerWidth(i);
        const int inner = band.height() - 2 * kBandPadding;
        int top = band.y() + kBandPadding;
        if (child && !band.isEmpty()) {
            // The child is no taller than the band's inner height and is centred vertically; for a
            // band 30 high and a hint of 22, top is the band's top plus 4.
            const int height = std::min(child->sizeHint().height(), inner);
            top = band.y() + (band.height() - height) / 2;
            // The child runs to the band's right edge less padding, never to a negative width.
            child->setGeometry(left, top, std::max(band.right() + 1 - kBandPadding - left, 0),
                               height);
        }
        if (isAddressBand(i) && !band.isEmpty()) {
            const int drop = TabWidthRule::pixelsFromTwips(kDragHandleDropTwips);
            // The handle sits the drop below the child's top, but never lower than the band's
            // bottom padding allows.
            const int handleTop =
                std::min(top + drop, band.bottom() + 1 - kBandPadding - m_dragHandle->height());
            // Just left of the child, half a padding away, in the room headerWidth reserved for
            // it.
            m_dragHandle->move(left - m_dragHandle->width() - kBandPadding / 2, handleTop);
        }
    }
}

void CoolBar::handleVisibilityChanged(int index, bool visible)
{
    if (index < m_parts.size() && m_parts.at(index).child)
        m_parts.at(index).child->setVisible(visible);
    if (isAddressBand(index))
        m_dragHandle->setVisible(visible);
    // Raised for every visibility change, whether or not the band has a child.
    Q_EMIT bandVisibilityChanged(m_model.band(index).key, visible);
}

QSize CoolBar::sizeHint() const
{
    return QSize(m_model.preferredWidth(), m_layout.height);
}

QSize CoolBar::minimumSizeHint() const
{
    int width = 0;
    // The minimum width is that of the widest row, each row being the sum of its bands' minimum
    // widths.
    for (const QList<int> &row : m_model.rows()) {
        int sum = 0;
        for (int index : row)
            sum += m_model.band(index).minWidth;
        width = std::max(width, sum);
    }
    return QSize(width, m_layout.height);
}

int CoolBar::heightForWidth(int width) const
{
    // A fresh layout for the asked width; m_layout and the children are left as they are.
    return m_model.layout(width).height;
}

bool CoolBar::event(QEvent *event)
{
    // Font and style change caption widths and text heights, so the bands are measured again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        relayout();
    return QWidget::event(event);
}

void CoolBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

bool CoolBar::eventFilter(QObject *watched, QEvent *event)
{
    // A child whose size hint changed (a toolbar got new buttons) asks for a
    // new layout.
    if (event->type() == QEvent::LayoutRequest && watched != this)
        relayout();
    return QWidget::eventFilter(watched, event);
}

void CoolBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_background.isNull())
        painter.fillRect(rect(), palette().button());
    else
        painter.drawTiledPixmap(rect(), m_background);

    for (int i = 0; i < m_layout.rects.size(); ++i) {
        const QRect band = m_layout.rects.at(i);
        if (band.isEmpty())
            continue;
        // A row after the first gets a shaded line across the bar, halfway into the gap above it,
        // drawn once by the band at the row's left edge.
        if (band.y() > 0 && band.x() == 0)
            qDrawShadeLine(&painter, 0, band.y() - CoolBarModel::kRowGap / 2, width() - 1,
                           band.y() - CoolBarModel::kRowGap / 2, palette(), true, 1, 0);
        // A band that does not start its row gets a vertical separator at its left edge.
        if (band.x() > 0)
            qDrawShadeLine(&painter, band.x(), band.y() + 1, band.x(), band.bottom() - 1, palette(),
                           true, 1, 0);

        QStyleOption option;
        option.initFrom(this);
        option.rect = gripperRectAt(i);
        option.state |= QStyle::State_Horizontal;
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, this);

        const QString &caption = m_parts.at(i).caption;
        if (!caption.isEmpty()) {
            // The caption starts one padding right of the gripper, inside the header width.
            const int left = option.rect.right() + 1 + kBandPadding;
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(
                QRect(left, band.y(), fontMetrics().horizontalAdvance(caption), band.height()),
                Qt::AlignLeft | Qt::AlignVCenter, caption);
        }
    }
}

void CoolBar::mousePressEvent(QMouseEvent *event)
{
    // The right button acts on release, where the toolbar menu is asked for.
    if (event->button() == Qt::RightButton)
        return;
    // Raised for every button but the right one, before any drag starts.
    Q_EMIT otherButtonPressed();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    m_dragBand = gripperAt(pos);
    // The grab offset keeps the band's left edge at the same distance from the pointer throughout
    // the drag.
    if (m_dragBand >= 0)
        m_grabOffset = pos.x() - m_layout.rects.at(m_dragBand).x();
}

void CoolBar::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_dragBand >= 0)
        dragTo(pos);
    else if (gripperAt(pos) >= 0)
        setCursor(Qt::SizeHorCursor);
    else
        unsetCursor();
}

void CoolBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        Q_EMIT contextMenuRequested(event->globalPosition().toPoint());
    else if (event->button() == Qt::LeftButton)
        m_dragBand = -1;
}

// The right button's release already asked for the toolbar menu; the
// platform's menu request that comes with it (and any that children without a
// menu of their own pass up) is taken here, so that no window above pops up
// a second menu.
void CoolBar::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

void CoolBar::dragTo(const QPoint &pos)
{
    // value gives an empty rectangle for an index outside the layout, so a drag on a band that is
    // gone stops here.
    const QRect band = m_layout.rects.value(m_dragBand);
    if (band.isEmpty())
        return;
    // A band that changed rows lands at the row's start or end; sideways
    // moves resume with the next move of the pointer.
    bool moved = false;
    // More than the row gap below the band's bottom starts a new row there; more than the gap
    // above its top joins the row above.
    if (pos.y() >= band.bottom() + 1 + CoolBarModel::kRowGap)
        moved = m_model.startNewRow(m_dragBand);
    else if (pos.y() < band.top() - CoolBarModel::kRowGap)
        moved = m_model.joinPreviousRow(m_dragBand);
    // Only when the band did not change rows does the pointer move its left edge, within the bar's
    // width.
    if (!moved)
        moved = m_model.moveLeftEdge(m_dragBand, pos.x() - m_grabOffset, width());
    if (moved)
        Q_EMIT bandsMoved();
}
