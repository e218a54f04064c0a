#include "brivane/controls/urlcompletionmatcher.h"

#include <QSet>

#include <algorithm>

namespace {

bool isSchemeCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') ||
           c == QLatin1Char('.');
}

} // namespace

QStringView UrlCompletionMatcher::hostAndPath(QStringView address)
{
    const qsizetype separator = address.indexOf(u"://");
    if (separator > 0 &&
        std::all_of(address.begin(), address.begin() + separator, isSchemeCharacter))
        address = address.mid(separator + 3);
    if (address.startsWith(u"www.", Qt::CaseInsensitive))
        address = address.mid(4);
    return address;
}

QStringList UrlCompletionMatcher::matches(const QString &typed, const QStringList &known)
{
    QStringList offered;
    if (typed.isEmpty())
        return offered;
    QSet<QString> seen;
    for (const QString &address : known) {
        // The test against the typed text is exact, so typed "Exa" still offers "exa"; repeats are
        // skipped whatever matched them first.
        if (address == typed || seen.contains(address))
            continue;
        if (address.startsWith(typed, Qt::CaseInsensitive) ||
            hostAndPath(address).startsWith(typed, Qt::CaseInsensitive)) {
            seen.insert(address);
            offered << address;
        }
    }
    return offered;
}
