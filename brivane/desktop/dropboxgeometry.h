#pragma once
// The drop box's geometry rules, apart from any widget: when the box folds
// and unfolds, which list row lies under the mouse, and where a stored place
// puts the box on the screen. Sizes are the box's own, in twips as stored.

#include <QPoint>
#include <QSize>

namespace DropBoxGeometry {

// Folded only the picture's top-left corner shows; unfolded, the list too.
inline constexpr QSize kFoldedTwips{505, 485};
inline constexpr QSize kUnfoldedTwips{1799, 2330};

// The hot square runs from the picture's point (1, 1) to (30, 30), and the
// unfolded area ends at (116, 158), all in pixels of the picture.
inline constexpr QPoint kHotSquareFrom{1, 1};
inline constexpr QPoint kHotSquareTo{30, 30};
inline constexpr QPoint kUnfoldedEnd{116, 158};

enum class FoldChange { Unfold, Fold, Keep };

// What the cursor at `cursor` does to the box whose picture has its origin
// at `pictureOrigin` (both in screen pixels): strictly inside the hot square
// it unfolds the box; right of or below the unfolded area's end, or left of
// or above the hot square's start, it folds it; anywhere else (inside the
// unfolded box) it leaves the size as it is.
FoldChange foldChange(QPoint cursor, QPoint pictureOrigin);

// The list row under the mouse: the mouse's height in the list divided by
// the height of one row, plus the first row shown. -1 above the list or for
// a row height that is not positive. Any one unit, as long as both heights
// share it.
int rowAt(int mouseY, int rowHeight, int topIndex);

// The box's stored left or top edge kept on the screen: an edge that would
// put the box (of extent `boxExtent`) past the screen's extent, or a
// negative one, becomes 0.
int clampEdge(int edge, int screenExtent, int boxExtent);

} // namespace DropBoxGeometry
