/*
 * String rules for tab captions, window caption prefixes and tab tooltips. tabCaption works from a
 * TitleChange snapshot that the tab manager fills in. Both prefix rules end in the same " - "
 * separator, which windowCaption then places before the page title.
 */
#include "brivane/window/tabs/captionrules.h"

namespace {
const QString kEllipsis = QStringLiteral("..");
const QString kSeparator = QStringLiteral(" - ");
} // namespace

QString CaptionRules::tabCaption(const TitleChange &change)
{
    if (change.autoAdjustWidth)
        return change.title.isEmpty() ? change.locationUrl : change.title;

    const int n = change.captionLength;
    if (n < 0)
        return change.caption;
    if (change.title.isEmpty())
        return change.locationUrl.left(n) + kEllipsis;

    const QString cut = change.title.left(n);
    // The caption stays unchanged when it already equals the whole title or the cut title followed
    // by "..". So with length 3, title "Example" and caption "Exa.." a repeated event changes
    // nothing.
    if (change.title == change.caption || cut + kEllipsis == change.caption)
        return change.caption;
    // Whether ".." is added depends on the event's text, not on the title. Title "Example", event
    // text "Ex" and length 3 give "Exa".
    return change.eventText.size() > n ? cut + kEllipsis : cut;
}

QString CaptionRules::startCaptionPrefix(const std::optional<QString> &tile)
{
    // A Tile that could not be read, or is empty, gives just the product name and the separator.
    // Tile "A" puts "(A)" between them.
    if (!tile || tile->isEmpty())
        return kProductName + kSeparator;
    return kProductName + QLatin1Char('(') + *tile + QLatin1Char(')') + kSeparator;
}

QString CaptionRules::optionsCaptionPrefix(const QString &currentPrefix,
                                           const QString &translatedProductName,
                                           const QString &tile)
{
    // An empty translation returns the current prefix unchanged, ignoring the tile.
    if (translatedProductName.isEmpty())
        return currentPrefix;
    QString prefix = translatedProductName;
    if (!tile.isEmpty())
        prefix += QLatin1Char('(') + tile + QLatin1Char(')');
    return prefix + kSeparator;
}

QString CaptionRules::tabTooltip(const QString &locationUrl, const QString &title)
{
    return locationUrl + kSeparator + title;
}
