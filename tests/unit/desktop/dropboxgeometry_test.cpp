// The drop box's fold rule as a table of pointer positions around a box whose
// picture starts at (200, 100) on the screen, the row rule and the place rule.

#include "brivane/desktop/dropboxgeometry.h"
#include "brivane/desktop/twips.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

namespace {

using DropBoxGeometry::FoldChange;

struct FoldCase
{
    const char *name;
    QPoint cursor;
    FoldChange expected;
};

class FoldRule : public ::testing::TestWithParam<FoldCase>
{
};

const QPoint kOrigin(200, 100);

TEST_P(FoldRule, PointerPositionDecides)
{
    EXPECT_EQ(DropBoxGeometry::foldChange(GetParam().cursor, kOrigin), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FoldRule,
    ::testing::Values(FoldCase{"HotSquareMiddleUnfolds", {215, 115}, FoldChange::Unfold},
                      FoldCase{"HotSquareInnerCornerUnfolds", {202, 102}, FoldChange::Unfold},
                      FoldCase{"HotSquareFarInnerCornerUnfolds", {229, 129}, FoldChange::Unfold},
                      // The hot square's own edges are not strictly inside it: the box
                      // keeps its size there.
                      FoldCase{"HotSquareEdgeKeeps", {201, 115}, FoldChange::Keep},
                      FoldCase{"HotSquareFarEdgeKeeps", {230, 115}, FoldChange::Keep},
                      FoldCase{"InsideListKeeps", {260, 200}, FoldChange::Keep},
                      FoldCase{"UnfoldedEndKeeps", {316, 258}, FoldChange::Keep},
                      FoldCase{"RightOfBoxFolds", {317, 150}, FoldChange::Fold},
                      FoldCase{"BelowListFolds", {250, 259}, FoldChange::Fold},
                      FoldCase{"LeftOfBoxFolds", {200, 150}, FoldChange::Fold},
                      FoldCase{"AboveBoxFolds", {215, 100}, FoldChange::Fold},
                      FoldCase{"FarAwayFolds", {-500, 4000}, FoldChange::Fold}),
    CaseName());

TEST(RowRule, HeightDividedByRowPlusTopRow)
{
    struct Case
    {
        int y, rowHeight, top, expected;
    };
    for (const Case c : {Case{0, 15, 0, 0}, Case{14, 15, 0, 0}, Case{15, 15, 0, 1},
                         Case{44, 15, 0, 2}, Case{44, 15, 7, 9}, Case{0, 15, 3, 3},
                         // Above the list, or a font without height: no row.
                         Case{-1, 15, 0, -1}, Case{30, 0, 0, -1}, Case{30, -4, 2, -1}})
        EXPECT_EQ(DropBoxGeometry::rowAt(c.y, c.rowHeight, c.top), c.expected)
            << "y " << c.y << ", row height " << c.rowHeight << ", top " << c.top;
}

TEST(PlaceRule, EdgesOffTheScreenGoToZero)
{
    // A screen 1024 x 768 pixels is 15360 x 11520 twips; the folded box is
    // 505 x 485 twips.
    EXPECT_EQ(DropBoxGeometry::clampEdge(3000, 15360, 505), 3000);
    EXPECT_EQ(DropBoxGeometry::clampEdge(15360 - 505, 15360, 505), 15360 - 505);
    EXPECT_EQ(DropBoxGeometry::clampEdge(15360 - 504, 15360, 505), 0);
    EXPECT_EQ(DropBoxGeometry::clampEdge(99999, 15360, 505), 0);
    EXPECT_EQ(DropBoxGeometry::clampEdge(-1, 11520, 485), 0);
    EXPECT_EQ(DropBoxGeometry::clampEdge(0, 11520, 485), 0);
}

TEST(Twips, BoxSizesInPixels)
{
    EXPECT_EQ(Twips::pixels(DropBoxGeometry::kFoldedTwips), QSize(34, 32));
    EXPECT_EQ(Twips::pixels(DropBoxGeometry::kUnfoldedTwips), QSize(120, 155));
    EXPECT_EQ(Twips::pixels(QPoint(-22, 7)), QPoint(-1, 0));
    EXPECT_EQ(Twips::pixels(620, 100, 975, 285), QRect(41, 7, 65, 19));
    EXPECT_EQ(Twips::fromPixels(QPoint(34, -2)), QPoint(510, -30));
}

} // namespace
