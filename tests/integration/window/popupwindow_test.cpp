// Pop-ups in the real main window with the real engine: a page's pop-up
// becomes a tab, the blacklist keeps a matching one out before the server is
// asked for it, and a script pop-up is discarded but kept for close undo.

#include "brivane/window/closeundolist.h"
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

} // namespace
