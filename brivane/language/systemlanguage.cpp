#include "brivane/language/systemlanguage.h"

namespace SystemLanguage {

namespace {
constexpr int kEnglish = 0;
constexpr int kTraditionalChinese = 1;
constexpr int kSimplifiedChinese = 2;
} // namespace

QLocale uiLocale()
{
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    return languages.isEmpty() ? system : QLocale(languages.first());
}

int defaultIndex(const QLocale &locale)
{
    if (locale.language() != QLocale::Chinese)
        return kEnglish;
    // An explicit script decides; QLocale fills in the likely script from the
    // region otherwise ("zh_TW" is Traditional, "zh_SG" Simplified).
    switch (locale.script()) {
    case QLocale::SimplifiedHanScript:
        return kSimplifiedChinese;
    case QLocale::TraditionalHanScript:
        return kTraditionalChinese;
    default:
        break;
    }
    switch (locale.territory()) {
    case QLocale::China:
    case QLocale::Singapore:
        return kSimplifiedChinese;
    case QLocale::Taiwan:
    case QLocale::HongKong:
    case QLocale::Macau:
        return kTraditionalChinese;
    default:
        return kEnglish;
    }
}

} // namespace SystemLanguage
