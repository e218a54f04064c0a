/*
 * Fixed product addresses, plus helpers that turn them into mail subjects and mailto URLs.
 */
#include "brivane/commands/external/productaddresses.h"

#include <QStringList>

namespace ProductAddresses {

QString webSite()
{
    return QStringLiteral("http://www.zendralsoft.com/brivane/");
}

QString webMailInbox()
{
    return QStringLiteral("http://webmail.zendralsoft.com/secure/start?action=inbox");
}

QString mailbox(Mailbox which)
{
    switch (which) {
    case Mailbox::Support:
        return QStringLiteral("support@zendralsoft.com");
    case Mailbox::BugReport:
        return QStringLiteral("bugs@zendralsoft.com");
    case Mailbox::Cooperative:
        return QStringLiteral("business@zendralsoft.com");
    case Mailbox::Others:
        return QStringLiteral("info@zendralsoft.com");
    }
    // Reached only for a value outside the four enumerators, which then gets an empty address.
    return {};
}

QString versionSubject(const QString &version)
{
    // Only the first three dot-separated parts are used, and a missing or empty part counts as
    // "0": "1.2.3" gives "Version_1.23", "2" gives "Version_2.00", and a fourth part is ignored.
    const QStringList parts = version.split(QLatin1Char('.'));
    const auto part = [&parts](int i) {
        const QString text = parts.value(i);
        return text.isEmpty() ? QStringLiteral("0") : text;
    };
    return QStringLiteral("Version_") + part(0) + QLatin1Char('.') + part(1) + part(2);
}

QUrl mailto(const QString &to, const QString &subject)
{
    // Only the "@" of the address may stay as it is; everything of the
    // subject that means something in an address is encoded.
    const QString text =
        QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(to, "@")) +
        QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    // StrictMode makes a malformed result an invalid QUrl instead of one repaired by tolerant
    // parsing.
    return QUrl(text, QUrl::StrictMode);
}

QString linkSubject(const QString &title, const QString &address)
{
    return title + QStringLiteral(" (") + address + QLatin1Char(')');
}

} // namespace ProductAddresses
