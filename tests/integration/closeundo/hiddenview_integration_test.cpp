// A closed tab's view put to sleep by the keeper with the real engine: it
// keeps its address, title and history through a discard and comes back.

#include "brivane/window/closeundo/hiddenviewkeeper.h"
#include "tests/integration/view/viewtestbed.h"

#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class HiddenViewIntegrationTest : public ViewTestBed
{
protected:
    void SetUp() override
    {
        ViewTestBed::SetUp();
        server.addHtml(QStringLiteral("/a.html"),
                       "<html><head><title>Page A</title></head><body>A</body></html>");
        server.addHtml(QStringLiteral("/b.html"),
                       "<html><head><title>Page B</title></head><body>B</body></html>");
    }

    static QWebEnginePage::LifecycleState engineState(BrowserView *view)
    {
        return engineWidgetOf(view)->page()->lifecycleState();
    }
};

TEST_F(HiddenViewIntegrationTest, DiscardedViewKeepsItsPlaceAndHistory)
{
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/a.html"))));
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/b.html"))));
    const QString addressB = view->LocationURL();
    const int requestsForB = server.requestCount(QStringLiteral("/b.html"));

    HiddenViewKeeper keeper(0ms, 0ms);
    view->widget()->hide();
    keeper.viewHidden(view->slot(), view);
    ASSERT_TRUE(
        waitFor([&] { return engineState(view) == QWebEnginePage::LifecycleState::Discarded; }));

    // What the close-undo list reads is still there.
    EXPECT_TRUE(view->hasDocument());
    EXPECT_EQ(view->documentTitle(), QStringLiteral("Page B"));
    EXPECT_EQ(view->LocationURL(), addressB);

    // Given its tab back: woken (before it is shown, since showing a page
    // would wake it anyway), then shown, it loads its page again.
    keeper.viewShown(view->slot());
    EXPECT_EQ(engineState(view), QWebEnginePage::LifecycleState::Active);
    view->widget()->show();
    ASSERT_TRUE(waitFor([&] {
        return engineState(view) == QWebEnginePage::LifecycleState::Active && !view->Busy() &&
               server.requestCount(QStringLiteral("/b.html")) > requestsForB;
    }));
    EXPECT_EQ(view->LocationURL(), addressB);

    ASSERT_TRUE(loadBy(view, [view] { view->GoBack(); }));
    EXPECT_EQ(view->LocationURL(), server.url(QStringLiteral("/a.html")).toString());
    EXPECT_EQ(view->documentTitle(), QStringLiteral("Page A"));
}

TEST_F(HiddenViewIntegrationTest, FrozenViewResumesWithoutLoadingAgain)
{
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/a.html"))));
    const int requests = server.requestCount(QStringLiteral("/a.html"));

    HiddenViewKeeper keeper(0ms, 1h);
    view->widget()->hide();
    keeper.viewHidden(view->slot(), view);
    ASSERT_TRUE(
        waitFor([&] { return engineState(view) == QWebEnginePage::LifecycleState::Frozen; }));

    keeper.viewShown(view->slot());
    EXPECT_EQ(engineState(view), QWebEnginePage::LifecycleState::Active);
    view->widget()->show();

    pause(300);
    EXPECT_EQ(server.requestCount(QStringLiteral("/a.html")), requests);
    EXPECT_EQ(view->documentTitle(), QStringLiteral("Page A"));
}

} // namespace
