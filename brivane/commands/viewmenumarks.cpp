/*
 * Holds the View menu's encoding table and text size range, and turns a page's level query result
 * and character set into the marks to show. Encodings are looked up by index when a character set
 * is set, and by exact reported name when the mark is chosen. Text sizes are checked against the 0
 * to 4 range and stepped within it.
 */
#include "brivane/commands/viewmenumarks.h"

#include <algorithm>
#include <array>

namespace PageEncodings {

namespace {

// The array position is the entry index; some set names differ from what the page reports, as
// x-euc-jp reports euc-jp.
constexpr std::array<Encoding, 9> kEncodings{{
    {"windows-1252", "windows-1252"},
    {"iso-8859-1", "iso-8859-1"},
    {"iso-8859-2", "iso-8859-2"},
    {"shift_jis", "shift_jis"},
    {"x-euc-jp", "euc-jp"},
    {"gb2312", "gb2312"},
    {"HZ-GB-2312", "hz-gb-2312"},
    {"big5", "big5"},
    {"ks_c_5601", "ks_c_5601-1987"},
}};

} // namespace

std::span<const Encoding> table()
{
    return kEncodings;
}

std::optional<QString> setValue(int index)
{
    if (index < 0 || index >= static_cast<int>(kEncodings.size()))
        return std::nullopt;
    return QString::fromLatin1(kEncodings[static_cast<size_t>(index)].setValue);
}

// The comparison is case-sensitive, so a page reporting Big5 matches no entry.
std::optional<int> indexOfReported(const QString &charset)
{
    for (size_t i = 0; i < kEncodings.size(); ++i)
        if (charset == QLatin1String(kEncodings[i].reported))
            return static_cast<int>(i);
    return std::nullopt;
}

} // namespace PageEncodings

namespace TextSizes {

std::optional<int> levelFrom(const QVariant &output)
{
    bool ok = false;
    const int level = output.toInt(&ok);
    // A value that does not convert to an integer, or a level such as 5, gives none.
    if (!output.isValid() || !ok || level < kSmallest || level > kLargest)
        return std::nullopt;
    return level;
}

int stepped(std::optional<int> current, int step)
{
    // None with step 1 gives 3; level 4 with step 1 stays at 4.
    return std::clamp(current.value_or(kMedium) + step, kSmallest, kLargest);
}

} // namespace TextSizes

ViewMenuMarks viewMenuMarks(const QVariant &levelOutput, const QString &charset)
{
    return {TextSizes::levelFrom(levelOutput), PageEncodings::indexOfReported(charset)};
}
