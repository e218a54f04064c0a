#pragma once
// Places tabs in rows from their widths alone, so the arithmetic can be checked
// without a display. The strip widget measures the tabs and draws the result.
//
// - Fixed widths: every tab gets the fixed width, or the equal share of one
//   row when that is narrower. A fixed width is worked out for the strip's
//   width and number of tabs at some moment; a tab added or a strip narrowed
//   since must not push the last tab onto a row of its own.
// - Otherwise each tab keeps its own width, and when the tabs take several rows
//   every row is stretched to fill the available width (justified).
// - Several rows only when the tabs do not fit in one: a tab that does not fit
//   in the rest of a row starts a new one.
// - One row: when the tabs do not fit, the widest are narrowed to a common
//   width (short tabs keep theirs) until the row fits, so every tab stays
//   within reach of the mouse.

#include <QList>

#include <optional>

class TabRowLayout
{
public:
    struct Options
    {
        int availableWidth = 0;
        bool multiRow = true;
        std::optional<int> fixedWidth;
        int spacing = 0; // between neighbouring tabs of a row
    };

    struct Place
    {
        int row = 0;
        int x = 0;
        int width = 0;
        bool operator==(const Place &) const = default;
    };

    struct Result
    {
        QList<Place> places;
        int rowCount = 0; // 0 for a strip without tabs
    };

    static Result arrange(const QList<int> &preferredWidths, const Options &options);

private:
    static int fixedWidthOf(int count, const Options &options);
    static QList<QList<int>> wrapIntoRows(const QList<int> &widths, const Options &options);
    static void stretchRow(QList<int> &row, const Options &options);
    static void squeezeRow(QList<int> &row, const Options &options);
};
