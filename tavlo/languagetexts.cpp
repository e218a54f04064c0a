/*
 * Supplies the language list's entries and the texts for each language; an entry's position in the
 * list is the index that forIndex takes and that the side bar stores as "Setting".
 */
#include "tavlo/languagetexts.h"

QStringList LanguageTexts::listEntries()
{
    return {QStringLiteral("Select Language"), QStringLiteral("English"), QStringLiteral("China"),
            QStringLiteral("China(Big5)")};
}

std::optional<LanguageTexts> LanguageTexts::forIndex(int index)
{
    // Indices 1 to 3 match the entries after "Select Language"; 0, -1 and any other index give
    // nothing, so callers keep their current texts.
    switch (index) {
    case 1:
        return LanguageTexts{QStringLiteral("Search"), QStringLiteral("Favorites"),
                             QStringLiteral("History"), QStringLiteral("Search")};
    case 2:
        return LanguageTexts{QStringLiteral("查找"), QStringLiteral("收藏夹"),
                             QStringLiteral("历史"), QStringLiteral("开始查找")};
    case 3:
        return LanguageTexts{QStringLiteral("查找"), QStringLiteral("收藏夾"),
                             QStringLiteral("歷史"), QStringLiteral("開始查找")};
    default:
        return std::nullopt;
    }
}
