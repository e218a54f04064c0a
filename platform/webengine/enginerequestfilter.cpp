/*
 * Blocks engine requests according to two flags set from outside. Offline blocks any request with
 * a network scheme, and media blocking blocks media-type requests.
 */
#include "platform/webengine/enginerequestfilter.h"

#include <QUrl>

EngineRequestFilter::EngineRequestFilter(QObject *parent) : QWebEngineUrlRequestInterceptor(parent)
{}

bool EngineRequestFilter::goesToNetwork(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    for (const char *network : {"http", "https", "ws", "wss", "ftp"})
        if (scheme == QLatin1String(network))
            return true;
    return false;
}

void EngineRequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    // Offline is checked first; a network media request is blocked under either flag.
    if (m_offline && goesToNetwork(info.requestUrl()))
        info.block(true);
    else if (m_mediaBlocked && info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMedia)
        info.block(true);
}
