#pragma once
// The bands of the rebar without any drawing: their order, which of them are
// shown, where a row starts, the width each band asks for, and the geometry
// that follows from those for a given bar width. The rebar widget measures its
// bands (minimum width, height) into the model and draws what layout() gives.
//
// Rules of the arrangement:
//  - bands keep the order in which they were added; hidden bands take no room
//    and their row flag counts for nothing, so a band that follows a hidden
//    row starter joins the row before it;
//  - a shown band whose new-row flag is set starts a row, except the first
//    shown band, which always starts the first one;
//  - on a row the bands stand left to right with the widths they ask for (at
//    least their minimum); the last band of a row stretches to the row's end;
//    when a row is too narrow, the bands before the last one give way from
//    right to left, none below its minimum;
//  - a row is as high as its highest band; rows are stacked with kRowGap
//    pixels between them. A bar without shown bands has height 0.
// Lengths are in pixels. Calls with an index that does not exist change
// nothing.

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class CoolBarModel : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRowGap = 2;

    struct Band
    {
        QString key;
        bool newRow = false;
        bool visible = true;
        int width = 0;    // what the band asks for
        int minWidth = 0; // measured by the widget
        int height = 0;   // measured by the widget
    };

    struct Layout
    {
        QList<QRect> rects; // per band index; an empty rect for a hidden band
        int height = 0;
    };

    explicit CoolBarModel(QObject *parent = nullptr);

    // Returns the new band's index.
    int addBand(const QString &key, bool newRow, int width);

    int count() const { return static_cast<int>(m_bands.size()); }
    bool contains(int index) const { return index >= 0 && index < count(); }
    // The index of the band with this key (letter case counts), or -1.
    int indexOf(const QString &key) const;
    // The band at index; a default band for an index that does not exist.
    Band band(int index) const;

    void setVisible(int index, bool visible);
    void setNewRow(int index, bool newRow);
    // A width below the band's minimum is kept as asked; layout() gives the
    // band at least its minimum anyway.
    void setWidth(int index, int width);
    void setMinWidth(int index, int minWidth);
    void setHeight(int index, int height);

    // The shown bands' indexes, row by row.
    QList<QList<int>> rows() const;
    // The row of a shown band, or -1.
    int rowOf(int index) const;
    Layout layout(int barWidth) const;
    // The width at which no row has to give way: the widest row's sum of
    // widths (each at least its minimum).
    int preferredWidth() const;

    // Gestures on a band's gripper (its left edge).
    // Dragging the gripper to x resizes the band before it on the same row,
    // so that this band starts at x as far as the minimum widths allow. Does
    // nothing for the first band of a row. True when a width changed.
    bool moveLeftEdge(int index, int x, int barWidth);
    // Dragging a band down: it and the bands after it on its row go to a new
    // row. Does nothing for a band that already starts a row.
    bool startNewRow(int index);
    // Dragging a band up: a band that starts a row (not the first row) joins
    // the row above with the rest of its row.
    bool joinPreviousRow(int index);

    // The rows in one line for tests: keys separated by blanks, rows by
    // " | ". Example: "CoolToolbar | CoolURLText CoolLinks".
    QString toString() const;

Q_SIGNALS:
    // Anything that moves a band changed (flags, widths, sizes, visibility).
    void layoutChanged();
    void visibilityChanged(int index, bool visible);

private:
    int effectiveWidth(int index) const;

    QList<Band> m_bands;
};
