#pragma once
// The texts the window and its tabs show for a page: a tab's caption after a
// title change, the window caption's prefix and a tab's tooltip. Pure
// functions; the tab manager reads the settings and the view and passes them in.

#include <QString>

#include <optional>

class CaptionRules
{
public:
    static inline const QString kProductName = QStringLiteral("Brivane 2001");

    // What a title change of a view knows about its tab.
    struct TitleChange
    {
        QString caption;     // the tab's caption now
        QString title;       // the view's Title
        QString eventText;   // the text the title-change event carried
        QString locationUrl; // the view's LocationURL
        bool autoAdjustWidth = true;
        int captionLength = 10; // characters kept by a cut caption
    };

    // The tab's caption after the change (the caption it had when nothing
    // changes). With autoAdjustWidth the title is shown whole, or the address
    // while there is no title. Otherwise a title is cut to captionLength
    // characters, followed by ".." when the event's text was longer; an empty
    // title shows the cut address followed by ".." whatever its length. A
    // negative length cuts nothing and leaves the caption as it was.
    static QString tabCaption(const TitleChange &change);

    // The window caption's prefix at start, from the "Tile" setting;
    // std::nullopt stands for a setting that could not be read.
    static QString startCaptionPrefix(const std::optional<QString> &tile);

    // The prefix after the options dialog saved: the product name in the
    // active language, "(Tile)" unless Tile is empty, and " - ". An empty
    // translation keeps the current prefix.
    static QString optionsCaptionPrefix(const QString &currentPrefix,
                                        const QString &translatedProductName, const QString &tile);

    static QString windowCaption(const QString &prefix, const QString &title)
    {
        return prefix + title;
    }
    static QString tabTooltip(const QString &locationUrl, const QString &title);
};
