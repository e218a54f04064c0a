/*
 * Turns a list of addresses into one ";"-terminated text and back, escaping ";" inside addresses.
 * Both directions share one pattern: writing adds one "25" to each escape-like run and reading
 * removes one.
 */
#include "brivane/window/session/pagelist.h"

#include <QRegularExpression>

namespace PageList {

namespace {

// A "%" with any number of "25" after it, then "3B": the escape of ";" and
// the texts that must not be taken for it.
const QRegularExpression &escapeLike()
{
    // Static so it is compiled once; case-insensitive, so "%3b" counts too.
    static const QRegularExpression pattern(QStringLiteral("%((?:25)*)(3B)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString escaped(const QString &address)
{
    QString text = address;
    // Escape-like runs are lengthened before ";" is replaced, or the new "%3B"s would be
    // lengthened too: "a;%3B" becomes "a;%253B", then "a%3B%253B".
    text.replace(escapeLike(), QStringLiteral("%25\\1\\2"));
    text.replace(QLatin1Char(';'), QLatin1String("%3B"));
    return text;
}

QString unescaped(const QString &part)
{
    QString text;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : escapeLike().globalMatch(part)) {
        text += part.mid(from, match.capturedStart() - from);
        // One "25" fewer; none left is the escape of ";" itself.
        const QString twentyFives = match.captured(1);
        // For "%253B", captured(1) is "25" and mid(2) is empty, giving "%3B". For "%3B" it is
        // empty, giving ";". The matched "3B" keeps its letter case.
        text += twentyFives.isEmpty() ? QStringLiteral(";")
                                      : QLatin1Char('%') + twentyFives.mid(2) + match.captured(2);
        from = match.capturedEnd();
    }
    return text + part.mid(from);
}

} // namespace

QString build(const QStringList &addresses)
{
    QString list;
    for (const QString &address : addresses)
        list += (address.isEmpty() ? QStringLiteral("about:blank") : escaped(address)) +
                QLatin1Char(';');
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
        // Each part is unescaped before its length is checked, so the check measures the real
        // address.
        const QString address = unescaped(list.mid(from, separator - from));
        if (address.size() >= kShortestKept)
            kept.append(address);
        from = separator + 1;
    }
    return kept;
}

} // namespace PageList
