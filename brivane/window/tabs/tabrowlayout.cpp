/*
 * Turns a list of tab widths into row, x and width places in several steps: each width is clamped
 * to the available width, tabs are wrapped into rows, several non-fixed rows are stretched to fill
 * the width, and a lone row that overflows is squeezed. The offset within a row starts at 0 for
 * each row and moves by width plus spacing.
 */
#include "brivane/window/tabs/tabrowlayout.h"

#include <algorithm>
#include <numeric>

namespace {

int rowWidth(const QList<int> &row, int spacing)
{
    if (row.isEmpty())
        return 0;
    // Spacing counts only between neighbours, so three tabs of 40 with spacing 2 need 124.
    return std::accumulate(row.begin(), row.end(), 0) + spacing * static_cast<int>(row.size() - 1);
}

} // namespace

TabRowLayout::Result TabRowLayout::arrange(const QList<int> &preferredWidths,
                                           const Options &options)
{
    // A width of zero or less becomes 1, so every tab is at least one pixel wide.
    const int available = std::max(1, options.availableWidth);
    const int count = static_cast<int>(preferredWidths.size());
    QList<int> widths;
    for (int preferred : preferredWidths)
        widths.append(std::clamp(options.fixedWidth ? fixedWidthOf(count, options) : preferred, 1,
                                 available));

    QList<QList<int>> rows = wrapIntoRows(widths, options);
    if (rows.size() > 1 && !options.fixedWidth) {
        for (QList<int> &row : rows)
            stretchRow(row, options);
    }
    // This also runs when multiRow is off, since wrapIntoRows then keeps every tab on one row.
    if (rows.size() == 1)
        squeezeRow(rows.first(), options);

    Result result;
    result.rowCount = static_cast<int>(rows.size());
    for (int r = 0; r < result.rowCount; ++r) {
        int x = 0;
        for (int width : rows.at(r)) {
            result.places.append(Place{r, x, width});
            x += width + options.spacing;
        }
    }
    return result;
}

int TabRowLayout::fixedWidthOf(int count, const Options &options)
{
    // An empty strip never calls this, so count is at least 1 here.
    const int share = (options.availableWidth - options.spacing * (count - 1)) / count;
    // Tabs that cannot share one row even one pixel wide keep the fixed width
    // on several rows, where they can still be told apart.
    return share >= 1 ? std::min(*options.fixedWidth, share) : *options.fixedWidth;
}

QList<QList<int>> TabRowLayout::wrapIntoRows(const QList<int> &widths, const Options &options)
{
    QList<QList<int>> rows;
    if (widths.isEmpty())
        return rows;
    rows.append(QList<int>());
    for (int width : widths) {
        QList<int> &row = rows.last();
        const int needed =
            row.isEmpty() ? width : rowWidth(row, options.spacing) + options.spacing + width;
        // The first tab of a row always stays on that row, even when it is wider than the
        // available width.
        if (options.multiRow && !row.isEmpty() && needed > options.availableWidth)
            rows.append(QList<int>{width});
        else
            row.append(width);
    }
    return rows;
}

void TabRowLayout::stretchRow(QList<int> &row, const Options &options)
{
    const int extra = options.availableWidth - rowWidth(row, options.spacing);
    if (extra <= 0)
        return;
    const int count = static_cast<int>(row.size());
    // The remainder goes one pixel at a time to the first tabs. For example, an extra of 7 over 3
    // tabs adds 3, 2 and 2.
    for (int i = 0; i < count; ++i)
        row[i] += extra / count + (i < extra % count ? 1 : 0);
}

void TabRowLayout::squeezeRow(QList<int> &row, const Options &options)
{
    if (rowWidth(row, options.spacing) <= options.availableWidth)
        return;
    const int count = static_cast<int>(row.size());
    // A budget of at least count still leaves each tab one pixel when spacing uses up the width.
    const int budget = std::max(count, options.availableWidth - options.spacing * (count - 1));

    // The largest common cap that lets the row fit: the narrow tabs keep their
    // width, the others share what is left equally.
    QList<int> sorted = row;
    std::sort(sorted.begin(), sorted.end());
    int cap = sorted.last();
    int remaining = budget;
    for (int i = 0; i < count; ++i) {
        const int share = remaining / (count - i);
        // For example, with widths 30, 100 and 100 and a budget of 150, the 30 fits its share of
        // 50. That leaves 120, so the share is 60, 100 exceeds it, the cap becomes 60, and the row
        // becomes 30, 60, 60.
        if (sorted.at(i) > share) {
            cap = std::max(1, share);
            break;
        }
        remaining -= sorted.at(i);
    }
    for (int &width : row)
        width = std::min(width, cap);
}
