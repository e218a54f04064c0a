/*
 * Holds the rebar's bands as a plain list and derives rows and pixel geometry from it on each
 * call, without caching. Each setter ignores an index out of range or an unchanged value, and
 * emits layoutChanged only on a real change. rows() is the base for rowOf, layout, preferredWidth,
 * the gestures and toString. Each gesture ends in at most one setter call, so listeners see the
 * same signals as for a direct change.
 */
#include "brivane/window/layout/coolbarmodel.h"

#include <QStringList>

#include <algorithm>

CoolBarModel::CoolBarModel(QObject *parent) : QObject(parent)
{}

int CoolBarModel::addBand(const QString &key, bool newRow, int width)
{
    Band band;
    band.key = key;
    band.newRow = newRow;
    band.width = width;
    m_bands.append(band);
    Q_EMIT layoutChanged();
    // The band was appended, so its index is the last one. layoutChanged is emitted although the
    // band has no measured size yet.
    return count() - 1;
}

int CoolBarModel::indexOf(const QString &key) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_bands.at(i).key == key)
            return i;
    }
    return -1;
}

CoolBarModel::Band CoolBarModel::band(int index) const
{
    // An index out of range gives a Band with an empty key, so callers can pass indexOf's -1
    // straight in.
    return contains(index) ? m_bands.at(index) : Band{};
}

void CoolBarModel::setVisible(int index, bool visible)
{
    if (!contains(index) || m_bands[index].visible == visible)
        return;
    m_bands[index].visible = visible;
    // visibilityChanged comes before layoutChanged, so a listener sees the flag before the
    // geometry that follows from it.
    Q_EMIT visibilityChanged(index, visible);
    Q_EMIT layoutChanged();
}

void CoolBarModel::setNewRow(int index, bool newRow)
{
    if (!contains(index) || m_bands[index].newRow == newRow)
        return;
    m_bands[index].newRow = newRow;
    Q_EMIT layoutChanged();
}

void CoolBarModel::setWidth(int index, int width)
{
    if (!contains(index) || m_bands[index].width == width)
        return;
    m_bands[index].width = width;
    Q_EMIT layoutChanged();
}

void CoolBarModel::setMinWidth(int index, int minWidth)
{
    if (!contains(index) || m_bands[index].minWidth == minWidth)
        return;
    m_bands[index].minWidth = minWidth;
    Q_EMIT layoutChanged();
}

void CoolBarModel::setHeight(int index, int height)
{
    if (!contains(index) || m_bands[index].height == height)
        return;
    m_bands[index].height = height;
    Q_EMIT layoutChanged();
}

QList<QList<int>> CoolBarModel::rows() const
{
    QList<QList<int>> result;
    for (int i = 0; i < count(); ++i) {
        const Band &band = m_bands.at(i);
        if (!band.visible)
            continue;
        // A band starts a row when it is the first shown band or has newRow set. A hidden band's
        // flag is never read because it was skipped above. Example: Toolbar, Address (newRow,
        // hidden), Links gives [[0, 2]].
        if (result.isEmpty() || band.newRow)
            result.append(QList<int>{});
        result.last().append(i);
    }
    return result;
}

int CoolBarModel::rowOf(int index) const
{
    const QList<QList<int>> all = rows();
    for (int row = 0; row < all.size(); ++row) {
        if (all.at(row).contains(index))
            return row;
    }
    return -1;
}

int CoolBarModel::effectiveWidth(int index) const
{
    // There is no range check here; callers pass indexes taken from rows().
    const Band &band = m_bands.at(index);
    return std::max(band.width, band.minWidth);
}

CoolBarModel::Layout CoolBarModel::layout(int barWidth) const
{
    Layout result;
    // Sized for every band, so a hidden band keeps an empty QRect at its index.
    result.rects.resize(count());
    int y = 0;
    const QList<QList<int>> all = rows();
    for (int row = 0; row < all.size(); ++row) {
        const QList<int> &bands = all.at(row);
        if (row > 0)
            y += kRowGap;
        int rowHeight = 0;
        for (int index : bands)
            rowHeight = std::max(rowHeight, m_bands.at(index).height);

        // rows() never yields an empty row, so last is at least 0.
        const qsizetype last = bands.size() - 1;
        QList<int> widths;
        int used = 0;
        for (qsizetype k = 0; k < last; ++k) {
            widths.append(effectiveWidth(bands.at(k)));
            used += widths.last();
        }
        const int lastMin = m_bands.at(bands.at(last)).minWidth;
        // The last band's minimum decides whether the row overflows. Example: bar 300, widths 120
        // and 150, last minimum 80 gives excess = 270 + 80 - 300 = 50. The second band (minimum
        // 100) gives up 50 and drops to 100, while the first keeps 120.
        int excess = used + lastMin - barWidth;
        for (qsizetype k = last - 1; k >= 0 && excess > 0; --k) {
            // A band already at its minimum gives 0. If every band before the last is at its
            // minimum, excess stays positive.
            const int give = std::min(excess, widths.at(k) - m_bands.at(bands.at(k)).minWidth);
            widths[k] -= give;
            excess -= give;
        }

        int x = 0;
        for (qsizetype k = 0; k < last; ++k) {
            result.rects[bands.at(k)] = QRect(x, y, widths.at(k), rowHeight);
            x += widths.at(k);
        }
        // The last band takes what is left but never less than its minimum, so a row that still
        // has excess reaches past barWidth.
        result.rects[bands.at(last)] = QRect(x, y, std::max(barWidth - x, lastMin), rowHeight);
        y += rowHeight;
    }
    // No gap follows the last row; with no shown bands y stays 0.
    result.height = y;
    return result;
}

int CoolBarModel::preferredWidth() const
{
    int widest = 0;
    // Here the last band of a row counts with its own effective width, although layout() stretches
    // it.
    for (const QList<int> &bands : rows()) {
        int sum = 0;
        for (int index : bands)
            sum += effectiveWidth(index);
        widest = std::max(widest, sum);
    }
    return widest;
}

bool CoolBarModel::moveLeftEdge(int index, int x, int barWidth)
{
    const int row = rowOf(index);
    if (row < 0)
        return false;
    const QList<int> bands = rows().at(row);
    const qsizetype position = bands.indexOf(index);
    if (position == 0)
        return false;

    const int previous = bands.at(position - 1);
    // The previous band's left edge comes from the layout at this bar width, so any giving way by
    // bands further left is already counted.
    const int previousLeft = layout(barWidth).rects.at(previous).x();
    int roomAfter = 0;
    for (qsizetype k = position; k < bands.size(); ++k)
        roomAfter += m_bands.at(bands.at(k)).minWidth;
    const int minWidth = m_bands.at(previous).minWidth;
    // The room left leaves this band and every band after it on the row their minimums. If that
    // room is below the previous band's minimum, the minimum wins. Example: previousLeft 0, bar
    // 500, minimums 80 and 60 after it give a maximum of 360, so a drag to x 400 sets width 360.
    const int maxWidth = std::max(minWidth, barWidth - previousLeft - roomAfter);
    const int width = std::clamp(x - previousLeft, minWidth, maxWidth);
    // This compares with the stored width, not the laid-out one, so a drag that clamps to the
    // asked width reports no change.
    if (width == m_bands.at(previous).width)
        return false;
    setWidth(previous, width);
    return true;
}

bool CoolBarModel::startNewRow(int index)
{
    const int row = rowOf(index);
    // Bands after it on the row follow it, because rows() groups them behind the new starter.
    if (row < 0 || rows().at(row).first() == index)
        return false;
    setNewRow(index, true);
    return true;
}

bool CoolBarModel::joinPreviousRow(int index)
{
    const int row = rowOf(index);
    // row < 1 turns away both hidden bands (-1) and bands on the first row.
    if (row < 1 || rows().at(row).first() != index)
        return false;
    setNewRow(index, false);
    return true;
}

QString CoolBarModel::toString() const
{
    QStringList lines;
    for (const QList<int> &bands : rows()) {
        QStringList keys;
        for (int index : bands)
            keys.append(m_bands.at(index).key);
        lines.append(keys.join(QLatin1Char(' ')));
    }
    return lines.join(QStringLiteral(" | "));
}
