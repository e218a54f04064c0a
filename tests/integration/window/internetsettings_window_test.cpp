// The internet settings in the real main window with the real engine: a
// proxy chosen from the Proxy menu, offline mode, images and sounds off, and
// clearing cookies, each checked on what the loopback servers receive.

#include "brivane/settings/internetsettings.h"
#include "tests/integration/window/realwindowfixture.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// A made-up host: only a proxy can answer for it.
const QString kOutside = QStringLiteral("http://brivane.test");

class InternetSettingsWindowTest : public RealWindowFixture
{
protected:
    BrowserView *current() { return window->tabs().currentView(); }

    // Opens the address in the current tab and waits until it has loaded
    // (or failed to).
    bool open(const QString &address)
    {
        current()->Navigate(address);
        // A failed load also ends this wait once the location matches and the view is no longer
        // busy.
        return waitFor([&] { return current()->LocationURL() == address && !current()->Busy(); });
    }

    QString pageText()
    {
        QString text;
        bool done = false;
        // The lambda captures locals by reference. On timeout, the caller gets an empty string.
        current()->documentText([&](const QString &t) {
            text = t;
            done = true;
        });
        waitFor([&] { return done; });
        return text;
    }

    QAction *proxyEntry(const QString &address)
    {
        // Only Proxy menu entries named "Proxy" whose data equals the address match; the function
        // returns null when none do.
        for (QAction *entry : window->menus().menu(QStringLiteral("MenuProxy"))->actions())
            if (entry->objectName() == QLatin1String("Proxy") && entry->data() == address)
                return entry;
        return nullptr;
    }

    QAction *action(const char *name) { return window->menus().action(QString::fromLatin1(name)); }

    QList<QWebEnginePage *> pages()
    {
        QList<QWebEnginePage *> all;
        // Gives one page per engine widget anywhere under the window, which covers every tab that
        // has one.
        for (QWebEngineView *view : window->findChildren<QWebEngineView *>())
            all << view->page();
        return all;
    }
};

TEST_F(InternetSettingsWindowTest, AProxyChosenFromTheMenuCarriesTheNextRequests)
{
    // A second loopback server acts as the proxy. Its pages are keyed by the full outside address,
    // because a request sent to a proxy names the whole URL.
    LoopbackHttpServer proxy;
    ASSERT_TRUE(proxy.listen());
    proxy.addHtml(kOutside + QStringLiteral("/through.html"),
                  "<html><head><title>Through the proxy</title></head></html>");
    const QString proxyAddress = QStringLiteral("127.0.0.1:%1").arg(proxy.port());
    // Both entries are stored before start() so that the Proxy menu lists them.
    store->CreateKey(Settings::ProxyKey);
    store->WriteText(Settings::ProxyKey, QStringLiteral("Porxy0"), QStringLiteral("other:1"));
    store->WriteText(Settings::ProxyKey, QStringLiteral("Porxy1"), proxyAddress);
    start();
    ASSERT_TRUE(proxyEntry(proxyAddress));

    proxyEntry(proxyAddress)->trigger();
    // Choosing an entry checks "Use Proxy" and that entry only.
    EXPECT_TRUE(action("Proxy")->isChecked());
    EXPECT_TRUE(proxyEntry(proxyAddress)->isChecked());
    EXPECT_FALSE(proxyEntry(QStringLiteral("other:1"))->isChecked());
    EXPECT_EQ(InternetSettings(*store).engineSettings().proxyAddress, proxyAddress);

    // The switch itself made the request that lets the engine see the new
    // proxy: the user's very next load goes through it.
    ASSERT_TRUE(open(kOutside + QStringLiteral("/through.html")));
    // Exactly one request reached the proxy, so the load was not repeated.
    EXPECT_EQ(proxy.requestCount(kOutside + QStringLiteral("/through.html")), 1);
    EXPECT_EQ(current()->LocationName(), "Through the proxy");
    // The loopback server is never reached through a proxy.
    server.addHtml(QStringLiteral("/direct.html"), "<html>direct</html>");
    ASSERT_TRUE(open(server.url(QStringLiteral("/direct.html")).toString()));
    EXPECT_EQ(server.requestCount(QStringLiteral("/direct.html")), 1);

    // "&Use Proxy" cleared: the address stays, the requests go direct.
    action("Proxy")->trigger();
    EXPECT_FALSE(action("Proxy")->isChecked());
    // Turning the proxy off keeps the saved ProxyServer value.
    EXPECT_EQ(
        store->ReadText(InternetSettings::kInternetSettingsKey, QStringLiteral("ProxyServer")),
        proxyAddress);
    proxy.clearRequests();
    // The result is ignored because the made-up host cannot load without the proxy; only the
    // request count matters.
    open(kOutside + QStringLiteral("/through.html"));
    EXPECT_EQ(proxy.requestCount(kOutside + QStringLiteral("/through.html")), 0);
}

TEST_F(InternetSettingsWindowTest, OfflineRefusesNewLoadsWithAPageOfItsOwn)
{
    server.addHtml(QStringLiteral("/before.html"), "<html>before</html>");
    server.addHtml(QStringLiteral("/while.html"), "<html>while offline</html>");
    start();
    ASSERT_TRUE(open(server.url(QStringLiteral("/before.html")).toString()));

    action("menuOffline")->trigger();
    EXPECT_TRUE(action("menuOffline")->isChecked());
    EXPECT_TRUE(InternetSettings(*store).offline());
    const QString address = server.url(QStringLiteral("/while.html")).toString();
    // Navigate is used instead of open because the refused load shows a page of its own, which the
    // next wait looks for.
    current()->Navigate(address);
    ASSERT_TRUE(waitFor([&] { return pageText().contains(QLatin1String("working offline")); }));
    EXPECT_EQ(server.requestCount(QStringLiteral("/while.html")), 0);

    action("menuOffline")->trigger();
    EXPECT_FALSE(action("menuOffline")->isChecked());
    ASSERT_TRUE(open(address));
    EXPECT_TRUE(waitFor([&] { return pageText().contains(QLatin1String("while offline")); }));
    EXPECT_EQ(server.requestCount(QStringLiteral("/while.html")), 1);
}

TEST_F(InternetSettingsWindowTest, ImagesOffLoadsPagesWithoutTheirPicturesAndSoundsOffMutes)
{
    LoopbackHttpServer::Page picture;
    // Both image paths serve the same bytes, so only the path tells which page asked for it.
    picture.body = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4"
                                          "2mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");
    picture.contentType = "image/png";
    server.addPage(QStringLiteral("/off.png"), picture);
    server.addPage(QStringLiteral("/on.png"), picture);
    server.addHtml(QStringLiteral("/off.html"), "<html><img src=\"/off.png\">text</html>");
    server.addHtml(QStringLiteral("/on.html"), "<html><img src=\"/on.png\">text</html>");
    start();

    // Images start on; this trigger turns them off.
    action("menuLoadImages")->trigger();
    EXPECT_FALSE(action("menuLoadImages")->isChecked());
    ASSERT_TRUE(open(server.url(QStringLiteral("/off.html")).toString()));
    EXPECT_EQ(server.requestCount(QStringLiteral("/off.html")), 1);
    EXPECT_EQ(server.requestCount(QStringLiteral("/off.png")), 0);

    action("menuLoadImages")->trigger();
    ASSERT_TRUE(open(server.url(QStringLiteral("/on.html")).toString()));
    // The image request can follow the page load, so the test waits for it.
    EXPECT_TRUE(waitFor([&] { return server.requestCount(QStringLiteral("/on.png")) == 1; }));

    action("menuLoadSounds")->trigger();
    EXPECT_FALSE(action("menuLoadSounds")->isChecked());
    // A new tab gives a second page, which shows the setting also reaching pages made after it
    // changed.
    window->tabs().NewTab();
    ASSERT_GE(pages().size(), 2);
    for (QWebEnginePage *page : pages())
        EXPECT_TRUE(page->isAudioMuted());
    action("menuLoadSounds")->trigger();
    for (QWebEnginePage *page : pages())
        EXPECT_FALSE(page->isAudioMuted());
}

TEST_F(InternetSettingsWindowTest, VideosAndAnimationsOffKeepMediaRequestsAndAnimationsAway)
{
    LoopbackHttpServer::Page clip;
    // The test only counts requests for the clip and never plays it.
    clip.body = QByteArray(64, '\0');
    clip.contentType = "video/webm";
    server.addPage(QStringLiteral("/off.webm"), clip);
    server.addPage(QStringLiteral("/on.webm"), clip);
    // QByteArray::replace fills in %1 here, not QString::arg.
    const QByteArray page = "<html><head><style>@keyframes spin{to{opacity:0}}"
                            "#moving{animation:spin 9s infinite}</style></head><body>"
                            "<div id=\"moving\">moving</div>"
                            "<video src=\"/%1.webm\" preload=\"auto\" autoplay muted></video>"
                            "</body></html>";
    // Copied first because replace changes the array in place.
    server.addHtml(QStringLiteral("/off.html"), QByteArray(page).replace("%1", "off"));
    server.addHtml(QStringLiteral("/on.html"), QByteArray(page).replace("%1", "on"));
    start();
    // Reads the computed animation name of #moving in the current tab's page. It returns an empty
    // string if the script gives no answer in time.
    const auto animation = [&] {
        QString name;
        bool done = false;
        QWebEnginePage *shown =
            window->tabs().currentView()->widget()->findChild<QWebEngineView *>()->page();
        shown->runJavaScript(
            QStringLiteral("getComputedStyle(document.getElementById('moving')).animationName"),
            [&](const QVariant &result) {
                name = result.toString();
                done = true;
            });
        waitFor([&] { return done; });
        return name;
    };

    action("menuLoadViedos")->trigger();
    action("menuLoadAnimations")->trigger();
    EXPECT_FALSE(action("menuLoadViedos")->isChecked());
    EXPECT_FALSE(action("menuLoadAnimations")->isChecked());
    ASSERT_TRUE(open(server.url(QStringLiteral("/off.html")).toString()));
    // The computed name is "none" while animations are off.
    EXPECT_TRUE(waitFor([&] { return animation() == QLatin1String("none"); }));

    action("menuLoadViedos")->trigger();
    action("menuLoadAnimations")->trigger();
    // The page already shown moves again at once.
    EXPECT_TRUE(waitFor([&] { return animation() == QLatin1String("spin"); }));
    ASSERT_TRUE(open(server.url(QStringLiteral("/on.html")).toString()));
    EXPECT_TRUE(waitFor([&] { return server.requestCount(QStringLiteral("/on.webm")) > 0; }));
    // /off.webm was never requested while videos were off.
    EXPECT_EQ(server.requestCount(QStringLiteral("/off.webm")), 0);
}

TEST_F(InternetSettingsWindowTest, ClearingCookiesEmptiesTheProfilesCookies)
{
    LoopbackHttpServer::Page setter;
    setter.body = "<html>set</html>";
    // The cookie lasts 3600 seconds and is sent for every path on the server.
    setter.headers = {{"Set-Cookie", "visit=1; Path=/; Max-Age=3600"}};
    server.addPage(QStringLiteral("/set.html"), setter);
    server.addHtml(QStringLiteral("/check.html"), "<html>check</html>");
    server.addHtml(QStringLiteral("/again.html"), "<html>again</html>");
    start();
    ASSERT_TRUE(open(server.url(QStringLiteral("/set.html")).toString()));
    ASSERT_TRUE(open(server.url(QStringLiteral("/check.html")).toString()));
    // Returns the first logged request for the path. An empty header means no cookie was sent;
    // "(no request)" means the page was not requested at all.
    const auto cookieOf = [&](const QString &path) {
        for (const LoopbackHttpServer::Request &request : server.requests())
            if (request.path == path)
                return request.headers.value("cookie");
        return QByteArray("(no request)");
    };
    ASSERT_EQ(cookieOf(QStringLiteral("/check.html")), "visit=1");

    action("menuCookies")->trigger();
    // Deleting runs on the engine's side; the next request no longer carries it.
    ASSERT_TRUE(waitFor([&] {
        // Each attempt clears the log and loads a new address, made distinct by a millisecond
        // query. The stored path has no query, so it still matches "/again.html".
        server.clearRequests();
        return open(server.url(QStringLiteral("/again.html")).toString() +
                    QStringLiteral("?%1").arg(QDateTime::currentMSecsSinceEpoch())) &&
               cookieOf(QStringLiteral("/again.html")).isEmpty();
    }));
}

} // namespace
