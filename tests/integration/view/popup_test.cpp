/*
 * Integration tests for how a BrowserView handles pages that open pop-ups. The fixture wires an
 * opener's NewWindow2 signal so that each request creates, records and hands back a fresh view.
 * openWith then loads an opener page from the loopback server and waits until its script has run
 * and exactly one pop-up exists. The tests check where the pop-up loads and how its closing is
 * reported. They also check that a pop-up filled by script gets no engine widget until it
 * navigates to a real address.
 */
#include "viewtestbed.h"

#include <QWebEngineView>

#include <gmock/gmock.h>

#include <optional>

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

class PopupTest : public ViewTestBed
{
protected:
    // Every pop-up of the opener gets a new view, shown and blanked before
    // it is handed back, the way the window treats pop-ups.
    BrowserView *openerWithPopups()
    {
        BrowserView *opener = createView();
        // The lambda runs once for each pop-up the opener's page asks for, so several calls to
        // window.open would add several views to popups.
        QObject::connect(opener, &BrowserView::NewWindow2, [this](int, NewWindowArgs *args) {
            BrowserView *popup = createView();
            QObject::connect(popup, &BrowserView::BeforeNavigate2,
                             [this](int, BeforeNavigateArgs *navigation) {
                                 // Navigations from every pop-up go into one list, so the tests
                                 // can check which address a pop-up was sent to without knowing
                                 // its order.
                                 popupNavigations << navigation->url;
                             });
            popup->Navigate(QString());
            popups.push_back(popup);
            args->newView = popup;
        });
        return opener;
    }

    // Loads an opener page whose script opens a pop-up and then titles the opener "opened".
    void openWith(BrowserView *opener, const QByteArray &script)
    {
        // The title is set after the caller's script in the same script block, so a title of
        // "opened" shows that the script ran to its end without throwing.
        server.addHtml(QStringLiteral("/opener.html"), "<title>Opener</title><script>" + script +
                                                           "\ndocument.title = 'opened';</script>");
        ASSERT_TRUE(load(opener, server.url(QStringLiteral("/opener.html"))));
        ASSERT_TRUE(waitFor([&] { return opener->LocationName() == QLatin1String("opened"); }));
        // Tests read popups.front() afterwards, so a page that opened no pop-up must fail here
        // rather than read past an empty vector.
        ASSERT_EQ(popups.size(), 1u);
    }

    // Views in creation order; after openWith the only entry is the pop-up under test.
    std::vector<BrowserView *> popups;
    QStringList popupNavigations;
};

TEST_F(PopupTest, WindowOpenLoadsIntoTheHandedBackViewAndItsCloseRaisesWindowClosing)
{
    // The pop-up closes itself 500 ms after loading, which leaves time to check its title and
    // widget before WindowClosing arrives.
    server.addHtml(QStringLiteral("/popup.html"),
                   "<title>Popup</title><script>window.onload = function() {"
                   " setTimeout(function() { window.close(); }, 500); };</script>");
    BrowserView *opener = openerWithPopups();
    openWith(opener, "window.open('/popup.html');");
    BrowserView *popup = popups.front();
    // Stays empty until WindowClosing fires; the handler keeps a copy, so the check after the wait
    // reads the test's own value.
    std::optional<WindowClosingArgs> closing;
    QObject::connect(popup, &BrowserView::WindowClosing,
                     [&](int, WindowClosingArgs *args) { closing = *args; });

    ASSERT_TRUE(waitFor([&] { return popup->LocationName() == QLatin1String("Popup"); }));
    // The title can arrive before the engine widget, so the widget gets its own wait.
    ASSERT_TRUE(waitFor([&] { return engineWidgetOf(popup) != nullptr; }));
    EXPECT_TRUE(engineWidgetOf(popup)->isVisible());
    EXPECT_THAT(popupNavigations, Contains(server.url(QStringLiteral("/popup.html")).toString()));
    // The opener keeps its own title, so the pop-up's page did not load into the opener's view.
    EXPECT_EQ(opener->LocationName(), QStringLiteral("opened"));

    ASSERT_TRUE(waitFor([&] { return closing.has_value(); }));
    EXPECT_TRUE(closing->isChildWindow);
}

// Showing a pop-up whose blank page a script filled crashes the engine: such
// a pop-up must never get its engine widget, even while its view is shown.
struct FilledPopupCase
{
    const char *name;
    const char *script;
    const char *filledText; // what the pop-up's document then says, if it has one
};

class FilledPopupTest : public PopupTest, public ::testing::WithParamInterface<FilledPopupCase>
{
};

TEST_P(FilledPopupTest, IsNeverAttachedAndNothingCrashes)
{
    BrowserView *opener = openerWithPopups();
    openWith(opener, GetParam().script);
    BrowserView *popup = popups.front();
    // The view itself is shown, so a missing engine widget below cannot be blamed on a hidden
    // view.
    ASSERT_TRUE(popup->widget()->isVisible());
    // The javascript: case has an empty filledText, so it skips this wait and only the widget and
    // the opener's title are checked.
    if (*GetParam().filledText) {
        ASSERT_TRUE(waitFor([&] { return textOf(popup).contains(GetParam().filledText); }));
    }
    // Time enough for a crash to happen if the page had a widget.
    pause(700);

    EXPECT_EQ(engineWidgetOf(popup), nullptr);
    EXPECT_EQ(opener->LocationName(), QStringLiteral("opened"));
}

// The scripts fill the blank pop-up in three ways: by document.write, by a javascript: address,
// and by document.write followed by pushState, which changes the address without a new load.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FilledPopupTest,
    ::testing::Values(
        FilledPopupCase{"documentWrite",
                        "var w = window.open(''); w.document.write('<p>filled by script</p>');"
                        " w.document.close();",
                        "filled by script"},
        FilledPopupCase{"javascriptAddress", "window.open(\"javascript:'<p>filled</p>'\");", ""},
        FilledPopupCase{"pushStateAfterWrite",
                        "var w = window.open(''); w.document.write('<p>filled by script</p>');"
                        " w.document.close(); w.history.pushState(null, '', '/pushed');",
                        "filled by script"}),
    [](const ::testing::TestParamInfo<FilledPopupCase> &param) {
        // The case name becomes the test's suffix, for example
        // Scripts/FilledPopupTest.IsNeverAttachedAndNothingCrashes/documentWrite.
        return std::string(param.param.name);
    });

TEST_F(PopupTest, FilledPopupIsShownOnceItLoadsARealAddress)
{
    server.addHtml(QStringLiteral("/popup.html"), "<title>Popup</title><p>real</p>");
    BrowserView *opener = openerWithPopups();
    // The 300 ms delay lets the pop-up sit in its filled state first; only the later navigation to
    // /popup.html should give it a widget.
    openWith(opener, "var w = window.open(''); w.document.write('<p>filled by script</p>');"
                     " w.document.close();"
                     " setTimeout(function() { w.location = '/popup.html'; }, 300);");
    BrowserView *popup = popups.front();

    ASSERT_TRUE(waitFor([&] { return engineWidgetOf(popup) != nullptr; }));
    EXPECT_EQ(popup->LocationName(), QStringLiteral("Popup"));
    EXPECT_THAT(markupOf(popup).toStdString(), HasSubstr("<p>real</p>"));
    // A further 300 ms would reveal a widget that is attached and then hidden again.
    pause(300);
    EXPECT_TRUE(engineWidgetOf(popup)->isVisible());
}

} // namespace
