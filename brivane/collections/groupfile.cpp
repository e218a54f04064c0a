#include "brivane/collections/groupfile.h"

#include "common/ini/setini.h"

namespace GroupFile {

bool isGroupFile(const QString &text)
{
    return text.endsWith(QLatin1String("nrp"), Qt::CaseInsensitive);
}

QStringList entries(const QString &path)
{
    QStringList result;
    for (int i = 0; i < kMaxEntries; ++i) {
        const QString entry =
            IniScanValue(path, QStringLiteral("URL"), QLatin1Char('U') + QString::number(i));
        if (entry.isEmpty())
            break;
        result.append(entry);
    }
    return result;
}

} // namespace GroupFile
