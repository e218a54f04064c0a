#pragma once
// The font a language file gives to translated windows: section "Font",
// "FontName" (face) and "FontSize" (points). An empty or missing value, or a
// file that cannot be read, leaves that attribute of a font as it is; so does
// a size that is not a positive number. A size beyond what a window can show
// is taken as the nearest end of the range the program allows.

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class LanguageFont
{
public:
    // Read from the file afresh on every call.
    static LanguageFont read(const QString &languageFile);

    const std::optional<QString> &face() const { return m_face; }
    const std::optional<qreal> &pointSize() const { return m_pointSize; }

    // `font` with the face and size this language sets.
    QFont appliedTo(QFont font) const;

private:
    std::optional<QString> m_face;
    std::optional<qreal> m_pointSize;
};
