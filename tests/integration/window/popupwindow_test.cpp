// Pop-ups in the real main window with the real engine: a page's pop-up
// becomes a tab, the blacklist keeps a matching one out before the server is
// asked for it, and a script pop-up is discarded but kept for close undo.
// Also: a script address handed over from outside never runs in the page.

#include "brivane/window/closeundo/closeundolist.h"
#include "tests/integration/window/realwindowfixture.h"

namespace {

class PopUpWindowTest : public RealWindowFixture
{
protected:
    void SetUp() override
    {
        RealWindowFixture::SetUp();
        server.addHtml(QStringLiteral("/popup.html"),
                       "<html><head><title>Popup</title></head><body>pop</body></html>");
        server.addHtml(QStringLiteral("/ad.html"),
                       "<html><head><title>Ad</title></head><body>ad</body></html>");
    }

    // Opens a page whose script opens `script`'s pop-up right away.
    void openOpener(const QByteArray &script)
    {
        server.addHtml(QStringLiteral("/opener.html"),
                       "<html><head><title>Opener</title></head><body><script>" + script +
                           "</script></body></html>");
        window->tabs().OpenAddress(server.url(QStringLiteral("/opener.html")).toString());
    }
};

TEST_F(PopUpWindowTest, PopUpBecomesATabWithItsTitle)
{
    start();
    openOpener("window.open('" + server.url(QStringLiteral("/popup.html")).toString().toUtf8() +
               "');");
    ASSERT_TRUE(waitFor([&] { return strip().count() == 2; })) << strip().toString().toStdString();
    EXPECT_TRUE(waitFor([&] { return strip().caption(1) == QStringLiteral("Popup"); }))
        << strip().caption(1).toStdString();
    EXPECT_EQ(server.requestCount(QStringLiteral("/popup.html")), 1);
}

TEST_F(PopUpWindowTest, BlacklistedPopUpNeverGetsATabNorReachesTheServer)
{
    store->WriteText(Settings::BlacklistKey, QStringLiteral("URL0"), QStringLiteral("*/ad.html"));
    start();
    openOpener("window.open('" + server.url(QStringLiteral("/ad.html")).toString().toUtf8() +
               "'); document.title = 'Opened';");
    ASSERT_TRUE(waitFor([&] { return window->windowTitle().endsWith(QStringLiteral("Opened")); }));
    // Give a refused pop-up every chance to show up.
    waitFor([] { return false; }, 1500);
    EXPECT_EQ(strip().count(), 1);
    EXPECT_EQ(server.requestCount(QStringLiteral("/ad.html")), 0);
    EXPECT_TRUE(window->tabs().viewSlots().hiddenSlots().contains(2));
    EXPECT_EQ(window->tabs().viewSlots().mark(2), QStringLiteral("shit"));
}

TEST_F(PopUpWindowTest, ScriptPopUpIsDiscardedAndListedForCloseUndo)
{
    start();
    openOpener("window.open(\"javascript:'<title>x</title>script'\"); document.title = 'Opened';");
    ASSERT_TRUE(waitFor([&] { return window->windowTitle().endsWith(QStringLiteral("Opened")); }));
    ASSERT_TRUE(waitFor(
        [&] { return window->tabs().viewSlots().mark(2) == QStringLiteral("shit"); }, 5000));
    EXPECT_EQ(strip().count(), 1);
    const auto listed = CloseUndoList(window->tabs().viewSlots(), [this](int slot) {
                            return window->tabs().view(slot);
                        }).entries();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first().slot, 2);
}

using OutsideAddressEngineTest = PopUpWindowTest;

// A second start handing over a script address once ran it in the origin of
// the page the user was looking at.
TEST_F(OutsideAddressEngineTest, HandedOverScriptNeverRunsInTheCurrentPage)
{
    store->WriteNumber(Settings::Root, QStringLiteral("AlwaysOpenNewTab"), 0);
    start();
    server.addHtml(QStringLiteral("/page.html"),
                   "<html><head><title>Page</title></head><body>page</body></html>");
    window->tabs().OpenAddress(server.url(QStringLiteral("/page.html")).toString());
    ASSERT_TRUE(waitFor([&] { return window->windowTitle().endsWith(QStringLiteral("Page")); }));

    store->WriteText(Settings::Root, QStringLiteral("NewUrl"),
                     QStringLiteral("javascript:fetch('/outside');void 0"));
    ASSERT_TRUE(waitFor(
        [&] { return store->ReadText(Settings::Root, QStringLiteral("NewUrl")).isEmpty(); }));
    // The user's own script address runs after it: once its request is in,
    // the handed-over one would have come first.
    window->tabs().OpenAddress(QStringLiteral("javascript:fetch('/user');void 0"));
    ASSERT_TRUE(waitFor([&] { return server.requestCount(QStringLiteral("/user")) == 1; }));
    EXPECT_EQ(server.requestCount(QStringLiteral("/outside")), 0);
}

} // namespace
