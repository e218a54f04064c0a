#include "brivane/window/session/pagelist.h"

namespace PageList {

QString build(const QStringList &addresses)
{
    QString list;
    for (const QString &address : addresses)
        list += (address.isEmpty() ? QStringLiteral("about:blank") : address) + QLatin1Char(';');
    return list;
}

QStringList reopenable(const QString &list)
{
    QStringList kept;
    if (list.size() < kShortestKept)
        return kept;
    qsizetype from = 0;
    for (int part = 0; part < kMaxParts; ++part) {
        const qsizetype separator = list.indexOf(QLatin1Char(';'), from);
        if (separator < 0)
            break;
        const QString address = list.mid(from, separator - from);
        if (address.size() >= kShortestKept)
            kept.append(address);
        from = separator + 1;
    }
    return kept;
}

} // namespace PageList
