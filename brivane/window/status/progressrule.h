#pragma once
// The arithmetic of the views' progress reports, kept apart from the widgets:
// the percentage and text colour of the progress picture, and whether a
// report from a background tab marks that tab as loading.
//
// Both rules work on 100 divided by the maximum, times the progress, in that
// order and in floating point; a maximum of 0 gives 0. The end of a load is
// reported as progress -1.

#include <QString>

#include <optional>

class ProgressRule
{
public:
    // The text is white above this percentage and black at or below it.
    static constexpr int kLastBlackPercent = 44;

    struct Picture
    {
        int percent = 0;
        QString text; // the percentage followed by "%"
        bool whiteText = false;

        bool operator==(const Picture &) const = default;
    };

    // 100 / maximum * progress; 0 for a maximum of 0.
    static double ratio(int progress, int maximum);

    // What the picture shows for a report: the ratio rounded to a whole
    // number, a half to the even neighbour. std::nullopt when the maximum is
    // smaller than the progress: the picture then stays as it was.
    static std::optional<Picture> picture(int progress, int maximum);

    // Whether a report from a view other than the current one gives its tab
    // the background-progress icon: only while the current view is idle and
    // the ratio is at most 100 (the end of a load, -1, counts).
    static bool backgroundTabGetsIcon(bool currentViewBusy, int progress, int maximum);

    static int roundHalfToEven(double value);
};
