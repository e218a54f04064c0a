/*
 * Opens a pop-up's gate for good once a navigation to a real address has started and a
 * real-address load later ended committed.
 */
#include "platform/webengine/popupattachgate.h"

void PopupAttachGate::navigationStarted(const QUrl &url)
{
    if (isRealAddress(url))
        m_realNavigationStarted = true;
}

bool PopupAttachGate::loadEnded(const QUrl &url, bool committed)
{
    if (!m_open && m_realNavigationStarted && committed && isRealAddress(url))
        m_open = true;
    return m_open;
}

bool PopupAttachGate::isRealAddress(const QUrl &url)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    // Any other scheme counts, such as https or file; the lowercase comparison also refuses
    // "ABOUT:blank".
    return scheme != QLatin1String("about") && scheme != QLatin1String("javascript");
}
