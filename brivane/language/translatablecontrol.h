#pragma once
// For controls whose texts are not the plain text of a Qt widget (the tab
// strip's tab captions and tooltips, a rebar's band captions): the
// translation walk hands each of them to translateTexts() instead of guessing.

#include <QString>

#include <functional>

class TranslatableControl
{
public:
    using TextMap = std::function<QString(const QString &text)>;

    virtual ~TranslatableControl() = default;

    // Replaces each of the control's texts, in the order the control shows
    // them, by map(text); map gives back the text itself when it has nothing.
    virtual void translateTexts(const TextMap &map) = 0;
    // Whether the control takes the translated window's font (a tab strip
    // does, a rebar does not).
    virtual bool takesWindowFont() const = 0;
};
