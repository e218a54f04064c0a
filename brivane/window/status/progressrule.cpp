/*
 * Turns a progress report into what the progress picture shows, and decides whether a background
 * tab gets its icon. Both paths go through ratio; picture rounds that ratio with roundHalfToEven
 * before formatting it.
 */
#include "brivane/window/status/progressrule.h"

#include <cmath>

double ProgressRule::ratio(int progress, int maximum)
{
    if (maximum == 0)
        return 0.0;
    // Division comes first and is in floating point: 100.0 / 200 * 50 gives 25.0.
    return 100.0 / maximum * progress;
}

std::optional<ProgressRule::Picture> ProgressRule::picture(int progress, int maximum)
{
    if (maximum < progress)
        return std::nullopt;
    Picture shown;
    shown.percent = roundHalfToEven(ratio(progress, maximum));
    shown.text = QString::number(shown.percent) + QLatin1Char('%');
    // Percentages of 45 and up get white text.
    shown.whiteText = shown.percent > kLastBlackPercent;
    return shown;
}

bool ProgressRule::backgroundTabGetsIcon(bool currentViewBusy, int progress, int maximum)
{
    return !currentViewBusy && ratio(progress, maximum) <= 100.0;
}

int ProgressRule::roundHalfToEven(double value)
{
    double whole = std::floor(value);
    const double fraction = value - whole;
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Negative values work through
    // floor: -0.4 has floor -1 and fraction 0.6, so it becomes 0.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return static_cast<int>(whole);
}
