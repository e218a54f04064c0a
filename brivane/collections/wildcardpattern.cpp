/*
 * The constructor compiles the pattern into a flat element list; list ranges are pooled in
 * m_ranges and addressed by index. It converts the text to code points, folds runs of stars, and
 * hands each bracket to parseList. Any parse failure empties both vectors and marks the pattern
 * invalid. Matching is one scan that remembers only the last star.
 */
#include "brivane/collections/wildcardpattern.h"

namespace {

// This value marks "no star met yet" in the matcher; no element index can reach it.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

} // namespace

WildcardPattern::WildcardPattern(QStringView pattern)
{
    const std::u32string points = pattern.toString().toStdU32String();
    const std::u32string_view text(points);
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = text[position++];
        Element element;
        switch (character) {
        case U'*':
            // A second star in a row is dropped, so "a**b" compiles like "a*b", which keeps
            // backtracking to the one last star.
            if (!m_elements.empty() && m_elements.back().kind == Element::Kind::Star)
                continue;
            element.kind = Element::Kind::Star;
            break;
        case U'?':
            element.kind = Element::Kind::AnyOne;
            break;
        case U'#':
            element.kind = Element::Kind::Digit;
            break;
        case U'[':
            if (!parseList(text, position)) {
                m_valid = false;
                m_elements.clear();
                m_ranges.clear();
                return;
            }
            // parseList has already pushed its element (or none, for "[]"), so the shared push
            // below is skipped.
            continue;
        default:
            element.character = character;
            break;
        }
        m_elements.push_back(element);
    }
}

// `position` stands just after the opening bracket; on success it moves past
// the closing one and the list's element (if it takes a character) is added.
bool WildcardPattern::parseList(std::u32string_view pattern, std::size_t &position)
{
    // The first "]" closes the list, so a "]" can never be a member: "[a]]" is the list "a"
    // followed by a literal "]".
    const std::size_t close = pattern.find(U']', position);
    if (close == std::u32string_view::npos)
        return false;
    std::u32string_view list = pattern.substr(position, close - position);
    position = close + 1;
    if (list.empty())
        return true; // "[]" takes no character at all.

    Element element;
    element.kind = Element::Kind::List;
    if (list.front() == U'!') {
        element.negated = true;
        list.remove_prefix(1);
    }
    element.firstRange = m_ranges.size();
    for (std::size_t i = 0; i < list.size();) {
        const char32_t from = list[i];
        // A hyphen forms a range only with a character on each side; in "a-" or "-a" this test
        // fails, so the hyphen is added as a one-character range.
        if (i + 2 < list.size() && list[i + 1] == U'-') {
            const char32_t to = list[i + 2];
            if (to < from)
                return false;
            m_ranges.emplace_back(from, to);
            i += 3;
        } else {
            m_ranges.emplace_back(from, from);
            ++i;
        }
    }
    element.rangeCount = m_ranges.size() - element.firstRange;
    m_elements.push_back(element);
    return true;
}

bool WildcardPattern::takesOne(const Element &element, char32_t character) const
{
    switch (element.kind) {
    case Element::Kind::AnyOne:
        return true;
    case Element::Kind::Digit:
        return character >= U'0' && character <= U'9';
    case Element::Kind::Literal:
        return character == element.character;
    case Element::Kind::List: {
        bool listed = false;
        for (std::size_t i = 0; i < element.rangeCount && !listed; ++i) {
            const auto &[from, to] = m_ranges[element.firstRange + i];
            listed = character >= from && character <= to;
        }
        // The result is flipped for a negated list: "[!a]" takes "b", since "listed" is false and
        // "negated" is true.
        return listed != element.negated;
    }
    case Element::Kind::Star:
        break;
    }
    return false;
}

bool WildcardPattern::matches(QStringView text) const
{
    return matches(std::u32string_view(text.toString().toStdU32String()));
}

bool WildcardPattern::matches(std::u32string_view text) const
{
    if (!m_valid)
        return false;
    const std::size_t count = m_elements.size();
    std::size_t element = 0;
    std::size_t at = 0;
    // The last star met, and where in the text its run currently ends.
    std::size_t star = kNone;
    std::size_t starEnd = 0;
    while (at < text.size()) {
        // A star first takes nothing; starEnd records where its run ends, so a later mismatch can
        // lengthen it.
        if (element < count && m_elements[element].kind == Element::Kind::Star) {
            star = element++;
            starEnd = at;
        } else if (element < count && takesOne(m_elements[element], text[at])) {
            ++element;
            ++at;
        } else if (star != kNone) {
            // Let the last star take one more character and try again after it.
            element = star + 1;
            // For "*b" against "ab": the star starts empty, "a" fails "b", the star takes "a", and
            // then "b" matches.
            at = ++starEnd;
        } else {
            return false;
        }
    }
    // Trailing stars take the empty run, so "ab*" still matches "ab".
    while (element < count && m_elements[element].kind == Element::Kind::Star)
        ++element;
    return element == count;
}
