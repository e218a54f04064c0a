#pragma once
// One address pattern of the pop-up blacklist, parsed once and matched many
// times. The whole text must match the whole pattern:
//   *        any run of characters, the empty run included
//   ?        any one character
//   #        any one decimal digit (0 to 9)
//   [list]   one character of the list; "a-z" inside stands for the range
//            between its two ends; "[!list]" one character not in the list.
//            A hyphen first or last in the list is itself; "[]" matches the
//            empty run and "[!]" any one character. "[*]" is a literal star.
//   other    itself, letter case included ("A" does not match "a").
// Characters are whole code points, so a character outside the basic plane
// counts once. A pattern that cannot be read (a "[" without its "]", or a
// range whose ends stand the wrong way round) is kept but matches nothing,
// so a mistyped entry never refuses a page by accident.
//
// Matching takes at most O(text length x pattern length) steps whatever the
// pattern: consecutive stars fold into one, and every other element takes
// exactly one character, so on a mismatch only the last star needs to take
// one more character (no nested backtracking).

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class WildcardPattern
{
public:
    explicit WildcardPattern(QStringView pattern);

    bool isValid() const { return m_valid; }
    bool matches(QStringView text) const;
    // The text as code points; lets a caller convert once for many patterns.
    bool matches(std::u32string_view text) const;

private:
    struct Element
    {
        enum class Kind { Star, AnyOne, Digit, List, Literal };
        Kind kind = Kind::Literal;
        char32_t character = 0;     // Literal
        bool negated = false;       // List
        std::size_t firstRange = 0; // List: its ranges in m_ranges
        std::size_t rangeCount = 0;
    };

    bool parseList(std::u32string_view pattern, std::size_t &position);
    bool takesOne(const Element &element, char32_t character) const;

    std::vector<Element> m_elements;
    std::vector<std::pair<char32_t, char32_t>> m_ranges;
    bool m_valid = true;
};
