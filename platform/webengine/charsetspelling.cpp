#include "platform/webengine/charsetspelling.h"

#include <array>
#include <utility>

namespace CharsetSpelling {

QString reported(const QString &engineName)
{
    static const std::array<std::pair<QString, QString>, 2> kDecodedUnder{{
        {QStringLiteral("gbk"), QStringLiteral("gb2312")},
        {QStringLiteral("euc-kr"), QStringLiteral("ks_c_5601-1987")},
    }};
    const QString lower = engineName.trimmed().toLower();
    for (const auto &[engine, menu] : kDecodedUnder)
        if (lower == engine)
            return menu;
    return lower;
}

} // namespace CharsetSpelling
