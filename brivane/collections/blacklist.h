#pragma once
// The pop-up blacklist in memory (the main window's `ShitList`): address
// patterns kept sorted, duplicates allowed, and the only copy that matching
// reads. Sorting ignores letter case, as the list box it stands for did;
// equal entries keep the order in which they came.
//
// An address is refused when it contains "http://" (lower case only, so a
// secure "https://" address is never refused) and matches at least one
// pattern in the sense of WildcardPattern, letter case included: "*ads*"
// refuses "http://x/ads/1" but not "http://x/ADS/1", and "*ADS*" neither.

#include "brivane/collections/wildcardpattern.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Blacklist
{
public:
    QStringList entries() const;
    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }

    // Inserts at the entry's sorted place, after any equal entries.
    void add(const QString &pattern);
    void clear() { m_entries.clear(); }

    bool MatchesBlacklist(const QString &address) const;
    // The first pattern in list order that refuses the address, for telling
    // the user why a pop-up did not open.
    std::optional<QString> matchingPattern(const QString &address) const;

    // The list's order, shared with the blacklist dialog's list.
    static bool sortsBefore(const QString &left, const QString &right);
    // Where `entry` goes in `sorted` (after entries equal to it).
    static qsizetype sortedPosition(const QStringList &sorted, const QString &entry);

private:
    struct Entry
    {
        QString text;
        WildcardPattern pattern;
    };

    std::vector<Entry> m_entries;
};
