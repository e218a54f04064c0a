// The stored proxy address as the engine's application proxy, and the
// requests the offline filter takes for network ones.

#include "platform/webengine/enginerequestfilter.h"
#include "platform/webengine/enginesettingslayer.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(EngineSettingsProxy, StoredAddressesBecomeHttpProxies)
{
    struct Case
    {
        const char *stored;
        bool on;
        const char *host; // empty: no proxy
        quint16 port;
    } cases[] = {
        {"proxy.example:3128", true, "proxy.example", 3128},
        {"proxy.example", true, "proxy.example", 80},
        {"http://10.0.0.2:8080/", true, "10.0.0.2", 8080},
        {" 10.0.0.2:8080 ", true, "10.0.0.2", 8080},
        {"ftp=f.example:21;http=h.example:81;https=s.example:443", true, "h.example", 81},
        {"proxy.example:3128", false, "", 0},
        {"", true, "", 0},
        {"https=s.example:443", true, "", 0},
    };
    for (const Case &c : cases) {
        EngineSettings settings;
        settings.proxyOn = c.on;
        settings.proxyAddress = QString::fromLatin1(c.stored);
        const QNetworkProxy proxy = EngineSettingsLayer::proxyFor(settings);
        if (!*c.host) {
            EXPECT_EQ(proxy.type(), QNetworkProxy::NoProxy) << c.stored;
            continue;
        }
        EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy) << c.stored;
        EXPECT_EQ(proxy.hostName().toStdString(), c.host) << c.stored;
        EXPECT_EQ(proxy.port(), c.port) << c.stored;
    }
}

TEST(EngineSettingsProxy, OnlyNetworkSchemesAreRefusedOffline)
{
    for (const char *address : {"http://a.test/", "HTTPS://a.test/", "ws://a.test/",
                                "wss://a.test/", "ftp://a.test/"})
        EXPECT_TRUE(EngineRequestFilter::goesToNetwork(QUrl(QString::fromLatin1(address))))
            << address;
    for (const char *address : {"file:///tmp/a.html", "data:text/html,x", "about:blank",
                                "qrc:/a.html", "view-source:http://a.test/"})
        EXPECT_FALSE(EngineRequestFilter::goesToNetwork(QUrl(QString::fromLatin1(address))))
            << address;
}

} // namespace
