/*
 * Reads a language file's Font section into an optional face and size, and applies only the ones
 * that are set to a font.
 */
#include "brivane/language/languagefont.h"

#include "brivane/settings/settingsnames.h"
#include "common/ini/iniedit.h"

#include <cmath>

namespace {
const QString kSection = QStringLiteral("Font");
} // namespace

LanguageFont LanguageFont::read(const QString &languageFile)
{
    LanguageFont font;
    const std::optional<QString> face =
        IniReadValue(languageFile, kSection, QStringLiteral("FontName"));
    if (face && !face->isEmpty())
        font.m_face = *face;
    const std::optional<QString> size =
        IniReadValue(languageFile, kSection, QStringLiteral("FontSize"));
    if (size && !size->isEmpty()) {
        bool ok = false;
        const qreal points = size->trimmed().toDouble(&ok);
        // "0" or "-3" leaves the size unset, and isfinite turns away infinities. A number past the
        // range is clamped by FontPoints.
        if (ok && points > 0 && std::isfinite(points))
            font.m_pointSize = Bounds::FontPoints.boundedReal(points);
    }
    return font;
}

QFont LanguageFont::appliedTo(QFont font) const
{
    // setFamilies replaces the whole family list with the one face.
    if (m_face)
        font.setFamilies(QStringList{*m_face});
    if (m_pointSize)
        font.setPointSizeF(*m_pointSize);
    return font;
}
