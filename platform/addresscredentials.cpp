#include "platform/addresscredentials.h"

#include <QRegularExpression>
#include <QUrl>

namespace AddressCredentials {

QString stripped(const QString &address)
{
    static const QRegularExpression schemeAndSlashes(
        QStringLiteral(R"(^\s*[A-Za-z][A-Za-z0-9+.\-]*://)"));
    const QRegularExpressionMatch scheme = schemeAndSlashes.match(address);
    qsizetype start = 0;
    if (scheme.hasMatch()) {
        start = scheme.capturedEnd();
    } else {
        // Without "//" the engine's reading decides: a text without a scheme
        // is read as an http address, so "alice@host" has a user part, and
        // "mailto:alice@host" has none.
        if (QUrl::fromUserInput(address.trimmed()).userInfo().isEmpty())
            return address;
        while (start < address.size() && address.at(start).isSpace())
            ++start;
    }
    // The authority ends at the path, the query or the fragment; the engine
    // takes a backslash for a slash in web addresses.
    qsizetype end = start;
    while (end < address.size() && !QStringLiteral("/?#\\").contains(address.at(end)))
        ++end;
    if (end == start)
        return address;
    // The host follows the last "@" (a password may hold an unescaped one).
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'), end - 1);
    if (at < start)
        return address;
    return address.left(start) + address.mid(at + 1);
}

} // namespace AddressCredentials
