/*
 * Each pattern is kept beside its parsed WildcardPattern, so it is parsed once, when added. "add"
 * finds its place by binary search in the shared case-insensitive order. Matching converts the
 * address to code points once, then tries the patterns in list order.
 */
#include "brivane/collections/blacklist.h"

#include <algorithm>

namespace {

// Only plain web addresses are ever refused; the test is lower case only.
const QString kWebScheme = QStringLiteral("http://");

} // namespace

QStringList Blacklist::entries() const
{
    QStringList texts;
    texts.reserve(size());
    for (const Entry &entry : m_entries)
        texts.append(entry.text);
    return texts;
}

void Blacklist::add(const QString &pattern)
{
    // Using upper_bound with this order puts the new entry after any equal ones: adding "ads" to
    // ["ADS", "b"] gives ["ADS", "ads", "b"].
    const auto place = std::upper_bound(
        m_entries.begin(), m_entries.end(), pattern,
        [](const QString &text, const Entry &entry) { return sortsBefore(text, entry.text); });
    m_entries.insert(place, Entry{pattern, WildcardPattern(pattern)});
}

bool Blacklist::MatchesBlacklist(const QString &address) const
{
    return matchingPattern(address).has_value();
}

std::optional<QString> Blacklist::matchingPattern(const QString &address) const
{
    // The scheme test rejects most addresses before any conversion is done; an empty list refuses
    // nothing.
    if (m_entries.empty() || !address.contains(kWebScheme))
        return std::nullopt;
    const std::u32string text = address.toStdU32String();
    for (const Entry &entry : m_entries)
        if (entry.pattern.matches(text))
            return entry.text;
    return std::nullopt;
}

bool Blacklist::sortsBefore(const QString &left, const QString &right)
{
    return QString::compare(left, right, Qt::CaseInsensitive) < 0;
}

qsizetype Blacklist::sortedPosition(const QStringList &sorted, const QString &entry)
{
    return std::upper_bound(sorted.begin(), sorted.end(), entry, sortsBefore) - sorted.begin();
}
