/*
 * Holds the requested address of one view until a real page commits or the same address is
 * cancelled; keep() prefers it to the shown address while it is set.
 */
#include "platform/keptaddress.h"

namespace {

bool isBlank(const QUrl &url)
{
    return url.isEmpty() || url.toString() == QLatin1String("about:blank");
}

// The engine reports "http://host/" for a request of "http://host".
QUrl normalized(const QUrl &url)
{
    QUrl normal = url.adjusted(QUrl::NormalizePathSegments);
    if (normal.path().isEmpty() && !normal.host().isEmpty())
        normal.setPath(QStringLiteral("/"));
    return normal;
}

bool sameAddress(const QUrl &a, const QUrl &b)
{
    return normalized(a) == normalized(b);
}

} // namespace

void KeptAddress::requested(const QUrl &url)
{
    m_requested = isBlank(url) ? QUrl() : url;
}

void KeptAddress::committed(const QUrl &url)
{
    if (!isBlank(url))
        m_requested.clear();
}

void KeptAddress::cancelled(const QUrl &url)
{
    if (!m_requested.isEmpty() && sameAddress(url, m_requested))
        m_requested.clear();
}

QString KeptAddress::keep(const QString &shown) const
{
    return m_requested.isEmpty() ? shown : m_requested.toString();
}
