/*
 * Maps the engine's encoding names to the lower-case names of the encoding menu, and the menu's
 * names back to labels the engine accepts.
 */
#include "platform/webengine/charsetspelling.h"

#include "platform/webengine/hzdecoder.h"

#include <array>
#include <utility>

namespace CharsetSpelling {

QString reported(const QString &engineName, const QString &forcedCharset)
{
    // An HZ page is served as gb2312, which the engine decodes as GBK, so GBK under a forced HZ is
    // reported as HZ.
    if (HzDecoder::isHz(forcedCharset) &&
        engineName.compare(QLatin1String("GBK"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("hz-gb-2312");
    // The web decodes iso-8859-1 as windows-1252; the menu tells them apart.
    if (forcedCharset.compare(QLatin1String("iso-8859-1"), Qt::CaseInsensitive) == 0 &&
        engineName.compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("iso-8859-1");
    static const std::array<std::pair<QString, QString>, 2> kDecodedUnder{{
        {QStringLiteral("gbk"), QStringLiteral("gb2312")},
        {QStringLiteral("euc-kr"), QStringLiteral("ks_c_5601-1987")},
    }};
    // For example "GBK" becomes "gbk" and then the menu's "gb2312"; "Shift_JIS" becomes
    // "shift_jis".
    const QString lower = engineName.trimmed().toLower();
    for (const auto &[engine, menu] : kDecodedUnder)
        if (lower == engine)
            return menu;
    return lower;
}

QString engineLabel(const QString &charset)
{
    // Matched without regard to case; every other name is passed on unchanged.
    if (charset.compare(QLatin1String("ks_c_5601"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("ks_c_5601-1987");
    return charset;
}

} // namespace CharsetSpelling
