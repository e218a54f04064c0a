#pragma once
// The side bar's languages: the entries of the language list and, for each
// real language, the three tab tooltips and the Search button's caption.

#include <QString>
#include <QStringList>

#include <optional>

struct LanguageTexts
{
    QString searchTip;
    QString favoritesTip;
    QString historyTip;
    QString searchButton;

    // "Select Language", "English", "China", "China(Big5)".
    static QStringList listEntries();
    // The texts of index 1 to 3; nothing for 0 ("Select Language") or others.
    static std::optional<LanguageTexts> forIndex(int index);
};
