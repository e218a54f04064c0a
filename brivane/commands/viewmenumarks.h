#pragma once
// The text size levels and the encodings of the View menu, and which of
// their entries are marked for a page. A page's level comes from the view's
// level query; a level outside 0 to 4, or none, leaves the text size marks
// as they were. The encoding entry marked is the one whose reported name
// equals the page's character set exactly; no entry when none does.

#include <QString>
#include <QVariant>

#include <optional>
#include <span>

namespace PageEncodings {

struct Encoding
{
    const char *setValue; // what the page's character set is set to
    const char *reported; // what the page reports once it is in it
};

// Index order is the order of the encoding entries (menuEnCode0 ...).
std::span<const Encoding> table();
std::optional<QString> setValue(int index);
std::optional<int> indexOfReported(const QString &charset);

} // namespace PageEncodings

namespace TextSizes {

inline constexpr int kSmallest = 0;
inline constexpr int kMedium = 2;
inline constexpr int kLargest = 4;

// The level a level query gave back, if it gave one.
std::optional<int> levelFrom(const QVariant &output);
// One level up or down from the current one (the middle one when the page
// is at none), kept within the five.
int stepped(std::optional<int> current, int step);

} // namespace TextSizes

struct ViewMenuMarks
{
    std::optional<int> textSizeLevel; // none: the text size marks stay
    std::optional<int> encodingIndex; // none: no encoding entry is marked
};

ViewMenuMarks viewMenuMarks(const QVariant &levelOutput, const QString &charset);
