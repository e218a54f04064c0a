/*
 * Drives BrowserView through navigations on the real engine against a loopback server and checks
 * what it reports along the way: Busy, progress, title and status signals; the address kept for
 * the page list while a request is pending, redirected or refused; BeforeNavigate2 ordering and
 * cancelling; home and history; recovery after a renderer dies; full screen; a renderer started
 * only when needed; and discarding a hidden view. Slow and late answers come from server pages
 * with holdMs or delayMs set, and every result the engine delivers later is polled with waitFor.
 */
#include "viewtestbed.h"

#include "tests/support/qtprinters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>

#include <functional>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using NavigationTest = ViewTestBed;

TEST_F(NavigationTest, TitleStatusAndProgressArriveWhileTheSlowPageIsBusy)
{
    LoopbackHttpServer::Page slow;
    // The 8192 spaces of padding put the end of the body far from its head; with holdMs at 1500
    // the test expects the title and the status script to take effect while the load is still
    // going.
    slow.body = "<html><head><title>Slow page</title>"
                "<script>window.status = 'Reading slowly';</script></head><body>" +
                QByteArray(8192, ' ') + "<p>the rest</p></body></html>";
    slow.holdMs = 1500;
    server.addPage(QStringLiteral("/slow.html"), slow);
    BrowserView *view = createView();

    bool busyWhenTitled = false;
    QStringList statuses;
    QList<int> progress;
    QList<bool> busyWhileProgressing;
    // Busy is sampled at the moment the title arrives; true there shows the title came before the
    // end of the load.
    QObject::connect(view, &BrowserView::TitleChange, [&](int, const QString &title) {
        if (title == QLatin1String("Slow page"))
            busyWhenTitled = view->Busy();
    });
    QObject::connect(view, &BrowserView::StatusTextChange,
                     [&](int, const QString &text) { statuses << text; });
    // Every progress value is recorded, and for values of 0 or more the Busy state too, so a false
    // among them would mean a percentage came after the view stopped being busy.
    QObject::connect(view, &BrowserView::ProgressChange, [&](int slot, int value, int maximum) {
        EXPECT_EQ(slot, view->slot());
        EXPECT_EQ(maximum, value == -1 ? 0 : 100)
            << "progress of 100 while loading, -1 of 0 at the end";
        progress << value;
        if (value >= 0)
            busyWhileProgressing << view->Busy();
    });

    view->Navigate(server.url(QStringLiteral("/slow.html")).toString());
    EXPECT_TRUE(view->Busy()) << "busy from the request on, before the engine starts";
    // -1 is the last progress report, so this waits for the whole load.
    ASSERT_TRUE(waitFor([&] { return progress.contains(-1); }));

    EXPECT_TRUE(busyWhenTitled) << "the title came with the first half, the load went on";
    EXPECT_FALSE(busyWhileProgressing.contains(false)) << "100% comes before the end";
    // At least two percentages plus the closing -1, so the load was reported in more than one
    // step.
    EXPECT_GE(progress.size(), 3);
    EXPECT_EQ(progress.last(), -1);
    EXPECT_FALSE(view->Busy());
    EXPECT_TRUE(statuses.contains(QStringLiteral("Reading slowly")));
    EXPECT_EQ(view->LocationURL(), server.url(QStringLiteral("/slow.html")).toString());
    EXPECT_EQ(view->LocationName(), QStringLiteral("Slow page"));
}

TEST_F(NavigationTest, AnAddressWhoseServerHasNotAnsweredIsStillTheOneToKeep)
{
    LoopbackHttpServer::Page silent;
    silent.body = "<html><head><title>Late</title></head><body>late</body></html>";
    // With delayMs at 4000 the request reaches the server but its answer comes four seconds later,
    // which leaves time to check the state in between.
    silent.delayMs = 4000;
    server.addPage(QStringLiteral("/late.html"), silent);
    const QString late = server.url(QStringLiteral("/late.html")).toString();
    BrowserView *view = createView();

    view->Navigate(late);
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 1; }));
    // The request is out, no answer yet: the engine still shows its blank page.
    EXPECT_TRUE(view->Busy());
    EXPECT_EQ(view->LocationURL(), QStringLiteral("about:blank"));
    // addressToKeep already names the requested page, even though LocationURL still shows
    // about:blank.
    EXPECT_EQ(view->addressToKeep(), late);

    const QString first = server.url(QStringLiteral("/")).toString();
    server.addHtml(QStringLiteral("/"), "<html><body>first</body></html>");
    ASSERT_TRUE(load(view, QUrl(first)));
    // A finished load of another page replaces the pending address.
    EXPECT_EQ(view->addressToKeep(), first);
}

TEST_F(NavigationTest, TheAddressAskedForIsKeptUntilAnotherPageTakesItsPlace)
{
    LoopbackHttpServer::Page silent;
    silent.body = "<html><head><title>Late</title></head><body>late</body></html>";
    // 8000 ms keeps each late answer pending through all three cases.
    silent.delayMs = 8000;
    server.addPage(QStringLiteral("/late.html"), silent);
    server.addHtml(QStringLiteral("/shown.html"), "<title>Shown</title>");
    server.addHtml(QStringLiteral("/target.html"), "<title>Target</title>");
    LoopbackHttpServer::Page moved;
    moved.status = 302;
    moved.headers = {{"Location", server.url(QStringLiteral("/target.html")).toEncoded()}};
    server.addPage(QStringLiteral("/moved.html"), moved);
    const QString shown = server.url(QStringLiteral("/shown.html")).toString();

    struct Case
    {
        const char *name;
        // Where the view is before it is asked for the late page: empty for
        // the blank page (as the first tab has it).
        QString before;
        std::function<void(BrowserView *)> afterRequest;
    };
    const Case cases[] = {
        {"from the blank page", QString(), nullptr},
        {"from a page shown", shown, nullptr},
        {"stopped", shown, [](BrowserView *view) { view->Stop(); }},
    };
    for (const Case &c : cases) {
        // An address of its own: the engine holds a second request for an
        // address until the first one has its answer.
        const QString late = server.url(QStringLiteral("/late.html?%1").arg(&c - cases)).toString();
        BrowserView *view = createView();
        // The blank case navigates to an empty address, which gives about:blank; the others first
        // load the shown page.
        ASSERT_TRUE(c.before.isEmpty() ? loadBy(view, [view] { view->Navigate(QString()); })
                                       : load(view, QUrl(c.before)))
            << c.name;
        // requestCount by path also counts the late requests of earlier cases, so the wait
        // compares with the count taken just before this Navigate.
        const int asked = server.requestCount(QStringLiteral("/late.html"));
        view->Navigate(late);
        // Kept at once, before the request has even reached the server.
        EXPECT_EQ(view->addressToKeep(), late) << c.name << ", at once";
        ASSERT_TRUE(waitFor([&] {
            return server.requestCount(QStringLiteral("/late.html")) > asked;
        })) << c.name;
        if (c.afterRequest) {
            c.afterRequest(view);
            // The pause gives Stop time to act before the checks, which expect the requested
            // address to stay kept even after stopping.
            pause(300);
        }
        EXPECT_EQ(view->LocationURL(),
                  c.before.isEmpty() ? QStringLiteral("about:blank") : c.before)
            << c.name << ": the old page still shows";
        EXPECT_EQ(view->addressToKeep(), late) << c.name;
    }

    // A redirect's target takes the place of the address asked for; a
    // request refused before it went out leaves the page shown.
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/moved.html"))));
    // After the 302 the kept address is the redirect target, not /moved.html.
    EXPECT_EQ(view->addressToKeep(), server.url(QStringLiteral("/target.html")).toString());
    QObject::connect(view, &BrowserView::BeforeNavigate2, [](int, BeforeNavigateArgs *args) {
        // Cancels only /refused.html; every other navigation passes.
        args->cancel = QUrl(args->url).path() == QLatin1String("/refused.html");
    });
    ASSERT_TRUE(loadBy(
        view, [&] { view->Navigate(server.url(QStringLiteral("/refused.html")).toString()); }));
    EXPECT_EQ(view->addressToKeep(), server.url(QStringLiteral("/target.html")).toString());
    // No request reached the server, so the cancel came before anything went out, and the kept
    // address stays the target's.
    EXPECT_EQ(server.requestCount(QStringLiteral("/refused.html")), 0);
}

TEST_F(NavigationTest, BeforeNavigate2ComesBeforeTheRequestAndCancelStopsIt)
{
    for (const char *name : {"allowed", "blocked", "instead"})
        server.addHtml(QStringLiteral("/%1.html").arg(QLatin1String(name)),
                       QByteArray("<title>") + name + "</title>");
    BrowserView *view = createView();
    QStringList announced;
    QObject::connect(view, &BrowserView::BeforeNavigate2, [&](int, BeforeNavigateArgs *args) {
        const QString path = QUrl(args->url).path();
        // The path's request count is recorded at announce time: 0 means the handler ran before
        // the server saw the request.
        announced << QStringLiteral("%1 requested %2").arg(path).arg(server.requestCount(path));
        if (path == QLatin1String("/blocked.html")) {
            // Cancelling this one leaves the navigation started from inside the handler as the one
            // that loads; it is announced in turn.
            args->cancel = true;
            // A handler may send the view elsewhere while it decides.
            view->Navigate(server.url(QStringLiteral("/instead.html")).toString());
        }
    });

    ASSERT_TRUE(load(view, server.url(QStringLiteral("/allowed.html"))));
    view->Navigate(server.url(QStringLiteral("/blocked.html")).toString());
    ASSERT_TRUE(waitFor([&] { return view->LocationName() == QLatin1String("instead"); }));

    EXPECT_THAT(announced, ElementsAre("/allowed.html requested 0", "/blocked.html requested 0",
                                       "/instead.html requested 0"));
    // /allowed.html was fetched once only, so announcing it does not fetch it.
    EXPECT_EQ(server.requestCount(QStringLiteral("/allowed.html")), 1);
    EXPECT_EQ(server.requestCount(QStringLiteral("/blocked.html")), 0);
}

TEST_F(NavigationTest, GoHomeLoadsTheStartPageOrBlanksAndHistoryWalksBack)
{
    server.addHtml(QStringLiteral("/home.html"), "<title>Home</title>");
    BrowserView *view = createView();
    setHomeAddress(server.url(QStringLiteral("/home.html")).toString());

    ASSERT_TRUE(loadBy(view, [view] { view->GoHome(); }));
    EXPECT_EQ(view->LocationName(), QStringLiteral("Home"));

    // With no home address GoHome blanks the view, and the blank page counts as no document.
    setHomeAddress(QString());
    ASSERT_TRUE(loadBy(view, [view] { view->GoHome(); }));
    EXPECT_EQ(view->LocationURL(), QStringLiteral("about:blank"));
    EXPECT_FALSE(view->hasDocument());

    // The blank page is a history entry: back returns to Home and forward to about:blank.
    ASSERT_TRUE(loadBy(view, [view] { view->GoBack(); }));
    EXPECT_EQ(view->LocationName(), QStringLiteral("Home"));
    ASSERT_TRUE(loadBy(view, [view] { view->GoForward(); }));
    EXPECT_EQ(view->LocationURL(), QStringLiteral("about:blank"));
}

TEST_F(NavigationTest, KilledRendererLeavesAMessageAndOtherViewsGoOn)
{
    server.addHtml(QStringLiteral("/a.html"), "<title>A</title><p>alive</p>");
    BrowserView *victim = createView();
    ASSERT_TRUE(load(victim, server.url(QStringLiteral("/a.html"))));
    // Another site, so another renderer process.
    QUrl elsewhere = server.url(QStringLiteral("/a.html"));
    // setHost changes only the host, so the same server and path are reached as another site.
    elsewhere.setHost(QStringLiteral("localhost"));
    BrowserView *other = createView();
    ASSERT_TRUE(load(other, elsewhere));

    // The panel exists before any crash, hidden; it is found by object name.
    auto *panel = victim->widget()->findChild<QWidget *>(QStringLiteral("RendererDiedPanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    // Navigating to this address makes the engine end the victim's renderer.
    victim->Navigate(QStringLiteral("chrome://kill"));
    ASSERT_TRUE(waitFor([&] { return panel->isVisible(); }));
    // After the crash the view is not busy, and a markup request is answered, empty, instead of
    // waiting for a renderer that is gone.
    EXPECT_FALSE(victim->Busy());
    EXPECT_EQ(markupOf(victim), QString()) << "answered, and empty, while the renderer is dead";

    EXPECT_THAT(markupOf(other).toStdString(), HasSubstr("<p>alive</p>"));
    server.addHtml(QStringLiteral("/b.html"), "<title>B</title>");
    QUrl next = server.url(QStringLiteral("/b.html"));
    next.setHost(QStringLiteral("localhost"));
    // The other view keeps loading new pages in its own renderer.
    ASSERT_TRUE(load(other, next));
    EXPECT_EQ(other->LocationName(), QStringLiteral("B"));

    // The panel's reload button starts a load; afterwards the panel hides and the engine widget
    // shows the page again.
    ASSERT_TRUE(loadBy(victim, [panel] {
        panel->findChild<QPushButton *>(QStringLiteral("ReloadButton"))->click();
    }));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(ViewTestBed::engineWidgetOf(victim)->isVisible());
    EXPECT_THAT(markupOf(victim).toStdString(), HasSubstr("<p>alive</p>"));
}

} // namespace

namespace {

TEST_F(NavigationTest, PageGoesFullScreenAndEscapeBringsItBack)
{
    // The button is fixed with inset 0, so it covers the whole page and a click at 100,100 lands
    // on it.
    server.addHtml(QStringLiteral("/video.html"),
                   "<title>Video</title><button onclick=\"document.documentElement"
                   ".requestFullscreen()\" style=\"position:fixed;inset:0\">Full</button>");
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/video.html"))));
    QWebEngineView *engine = engineWidgetOf(view);
    // A full-screen request needs a real click; a click that comes before the
    // renderer has laid the page out is lost, so click until the page reacts.
    ASSERT_TRUE(waitFor([&] { return engine->focusProxy() != nullptr; }));
    QWidget *fullScreen = nullptr;
    QElapsedTimer sinceClick;
    // Each poll looks for a visible top-level window named FullScreenWindow; while none is found
    // it clicks again if no click was made yet (timer not started) or the last one was over 300 ms
    // ago.
    ASSERT_TRUE(waitFor([&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("FullScreenWindow") && window->isVisible())
                fullScreen = window;
        }
        if (!fullScreen && (!sinceClick.isValid() || sinceClick.elapsed() > 300)) {
            QTest::mouseClick(engine->focusProxy(), Qt::LeftButton, {}, QPoint(100, 100));
            sinceClick.start();
        }
        return fullScreen != nullptr;
    }));
    // The engine widget has been moved into the full-screen window.
    EXPECT_EQ(engine->window(), fullScreen);

    QTest::keyClick(fullScreen, Qt::Key_Escape);
    // Escape leaves full screen, and the engine widget returns under the view's own widget.
    ASSERT_TRUE(waitFor([&] { return engine->parentWidget() == view->widget(); }));
    EXPECT_TRUE(engine->isVisible());
}

TEST_F(NavigationTest, AShownViewSetsUpNoRendererUntilItIsAskedToLoad)
{
    BrowserView *view = createView();
    // The page is kept so its renderer process can be checked after each step.
    QWebEnginePage *page = engineWidgetOf(view)->page();
    pause(500);
    // renderProcessPid is 0 while no renderer process runs: half a second after being shown, none
    // was started.
    EXPECT_EQ(page->renderProcessPid(), 0);
    // The engine widget stays hidden until something is loaded.
    EXPECT_FALSE(engineWidgetOf(view)->isVisible());
    // Closing a page that never loaded sets none up either.
    view->ClosePage();
    pause(500);
    EXPECT_EQ(page->renderProcessPid(), 0);

    server.addHtml(QStringLiteral("/a.html"), "<title>A</title><p>here</p>");
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/a.html"))));
    // Loading is what shows the engine widget and starts a renderer.
    EXPECT_TRUE(engineWidgetOf(view)->isVisible());
    EXPECT_NE(page->renderProcessPid(), 0);
    EXPECT_THAT(markupOf(view).toStdString(), HasSubstr("<p>here</p>"));
}

TEST_F(NavigationTest, HiddenViewIsDiscardedAndComesBack)
{
    server.addHtml(QStringLiteral("/a.html"), "<title>A</title><p>kept</p>");
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/a.html"))));
    QWebEnginePage *page = engineWidgetOf(view)->page();

    view->setLifecycleState(ViewLifecycle::Discarded);
    // A shown view is not discarded: the engine page stays Active.
    EXPECT_EQ(page->lifecycleState(), QWebEnginePage::LifecycleState::Active) << "shown";

    view->widget()->hide();
    view->setLifecycleState(ViewLifecycle::Discarded);
    EXPECT_EQ(page->lifecycleState(), QWebEnginePage::LifecycleState::Discarded);
    // The discarded view still reports the title it had.
    EXPECT_EQ(view->LocationName(), QStringLiteral("A"));

    view->widget()->show();
    // Going Active again reloads the page, hence loadBy, and its content comes back.
    ASSERT_TRUE(loadBy(view, [view] { view->setLifecycleState(ViewLifecycle::Active); }));
    EXPECT_THAT(markupOf(view).toStdString(), HasSubstr("<p>kept</p>"));
}

} // namespace
