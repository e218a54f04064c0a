#include "brivane/desktop/dropboxgeometry.h"

namespace DropBoxGeometry {

FoldChange foldChange(QPoint cursor, QPoint pictureOrigin)
{
    const QPoint from = pictureOrigin + kHotSquareFrom;
    const QPoint to = pictureOrigin + kHotSquareTo;
    const QPoint end = pictureOrigin + kUnfoldedEnd;
    // The unfold test comes first and is strict. With origin (100, 100), cursor (115, 115)
    // unfolds, while (101, 150) lies on the hot square's edge, matches neither test and keeps the
    // size.
    if (cursor.x() > from.x() && cursor.x() < to.x() && cursor.y() > from.y() &&
        cursor.y() < to.y())
        return FoldChange::Unfold;
    if (cursor.x() > end.x() || cursor.y() > end.y() || cursor.x() < from.x() ||
        cursor.y() < from.y())
        return FoldChange::Fold;
    return FoldChange::Keep;
}

int rowAt(int mouseY, int rowHeight, int topIndex)
{
    if (mouseY < 0 || rowHeight <= 0)
        return -1;
    // A mouse at 37 with 15-high rows and row 4 shown first gives 37 / 15 = 2, plus 4, which is
    // row 6.
    return mouseY / rowHeight + topIndex;
}

int clampEdge(int edge, int screenExtent, int boxExtent)
{
    // An edge of 9200 on a 9600 screen with a 505 box passes 9095 and goes to 0, not to the last
    // edge that fits.
    if (edge > screenExtent - boxExtent || edge < 0)
        return 0;
    return edge;
}

} // namespace DropBoxGeometry
