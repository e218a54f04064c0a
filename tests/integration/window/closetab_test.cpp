// Closing tabs in the real main window with the real engine: a closed tab
// that is not kept for close undo ends its page at once.

#include "tests/integration/window/realwindowfixture.h"

namespace {

using CloseTabTest = RealWindowFixture;

// A page that asks the server for `path` every 50 ms for as long as it runs.
QByteArray tickerPage(const char *title, const char *path)
{
    return QByteArray("<title>") + title + "</title><script>setInterval(function() { fetch('" +
           path + "?' + Date.now()); }, 50);</script>";
}

TEST_F(CloseTabTest, ClosedTabWithoutUndoStopsItsPageAtOnce)
{
    server.addHtml(QStringLiteral("/ticker.html"), tickerPage("Ticker", "/tick"));
    server.addHtml(QStringLiteral("/alive.html"), tickerPage("Alive", "/alive"));
    server.addHtml(QStringLiteral("/tick"), "");
    server.addHtml(QStringLiteral("/alive"), "");
    setNumber("CloseUndo", 0);
    setNumber("AlwaysOpenNewTab", 1);
    setNumber("AutomaticallyTab", 1);
    start();
    window->tabs().OpenAddress(server.url(QStringLiteral("/alive.html")).toString());
    window->tabs().OpenAddress(server.url(QStringLiteral("/ticker.html")).toString());
    ASSERT_TRUE(waitFor([&] { return server.requestCount(QStringLiteral("/tick")) >= 3; }));
    ASSERT_EQ(strip().count(), 2);
    ASSERT_EQ(strip().selectedIndex(), 1);
    BrowserView *ticker = window->tabs().view(strip().tag(1));
    ASSERT_TRUE(ticker);

    window->tabs().CloseTab();
    ASSERT_TRUE(waitFor([&] { return strip().count() == 1; }));
    const int ticksAtClose = server.requestCount(QStringLiteral("/tick"));
    // A hidden page's timers run once a second at most: sixty ticks of the
    // page left running (three seconds) are time enough for a closed one
    // that still runs to show.
    const int aliveAtClose = server.requestCount(QStringLiteral("/alive"));
    ASSERT_TRUE(waitFor(
        [&] { return server.requestCount(QStringLiteral("/alive")) >= aliveAtClose + 60; }));
    EXPECT_LE(server.requestCount(QStringLiteral("/tick")), ticksAtClose + 1)
        << "one request may have been on its way at the close";
    EXPECT_EQ(ticker->LocationURL(), QStringLiteral("about:blank"));
}

} // namespace
