// Closing tabs in the real main window with the real engine: a closed tab
// that is not kept for close undo ends its page at once, and pages that ask
// "leave this page?" have their say, one question each, when all tabs or
// the window close.

#include "tests/integration/window/realwindowfixture.h"
#include "tests/support/recordingprompter.h"
#include "tests/support/usergesture.h"

#include "platform/webengine/downloadacceptor.h"
#include "platform/webengine/webengineview.h"

#include <QPointer>

#include <algorithm>
#include <string>

namespace {

using CloseTabTest = RealWindowFixture;

// A page that asks the server for `path` every 50 ms for as long as it runs.
QByteArray tickerPage(const char *title, const char *path)
{
    return QByteArray("<title>") + title + "</title><script>setInterval(function() { fetch('" +
           path + "?' + Date.now()); }, 50);</script>";
}

// A closed tab's page stops at once, whether it is thrown away or kept
// (asleep) for close undo.
class ClosedPageTest : public CloseTabTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ClosedPageTest, StopsAtOnce)
{
    const int closeUndo = GetParam();
    server.addHtml(QStringLiteral("/ticker.html"), tickerPage("Ticker", "/tick"));
    server.addHtml(QStringLiteral("/alive.html"), tickerPage("Alive", "/alive"));
    server.addHtml(QStringLiteral("/tick"), "");
    server.addHtml(QStringLiteral("/alive"), "");
    setNumber("CloseUndo", closeUndo);
    setNumber("AlwaysOpenNewTab", 1);
    setNumber("AutomaticallyTab", 1);
    start();
    window->tabs().OpenAddress(server.url(QStringLiteral("/alive.html")).toString());
    window->tabs().OpenAddress(server.url(QStringLiteral("/ticker.html")).toString());
    ASSERT_TRUE(waitFor([&] { return server.requestCount(QStringLiteral("/tick")) >= 3; }));
    ASSERT_EQ(strip().count(), 2);
    ASSERT_EQ(strip().selectedIndex(), 1);
    const QPointer<BrowserView> ticker = window->tabs().view(strip().tag(1));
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
    if (closeUndo == 0) {
        EXPECT_TRUE(ticker.isNull()) << "a tab no one can bring back keeps no view";
    } else {
        ASSERT_FALSE(ticker.isNull()) << "kept for close undo";
        EXPECT_EQ(ticker->LocationURL(), server.url(QStringLiteral("/ticker.html")).toString());
    }
}

INSTANTIATE_TEST_SUITE_P(CloseUndo, ClosedPageTest, ::testing::Values(0, 1),
                         [](const auto &closeUndo) {
                             return std::string(closeUndo.param == 0 ? "Off" : "On");
                         });

// What a tab costs is its view and its engine page: both go when the tab
// closes (close undo off) and when every tab closes (Close All).
TEST_F(CloseTabTest, ClosedTabsGiveTheirViewsAndPagesBack)
{
    server.addHtml(QStringLiteral("/page.html"), "<title>Page</title><p>A page</p>");
    setNumber("CloseUndo", 0);
    setNumber("AlwaysOpenNewTab", 1);
    setNumber("AutomaticallyTab", 1);
    start();
    constexpr int kTabs = 4;
    QList<QPointer<QObject>> made; // each tab's view, engine page and engine widget
    for (int i = 0; i < kTabs; ++i) {
        window->tabs().OpenAddress(server.url(QStringLiteral("/page.html?%1").arg(i)).toString());
        auto *view = qobject_cast<WebEngineView *>(
            window->tabs().view(strip().tag(strip().selectedIndex())));
        ASSERT_TRUE(view);
        ASSERT_TRUE(waitFor([&] { return view->LocationName() == QLatin1String("Page"); }));
        made << view << view->page() << view->engineView();
    }
    ASSERT_EQ(strip().count(), kTabs);
    const auto alive = [&made] {
        return std::count_if(made.cbegin(), made.cend(),
                             [](const QPointer<QObject> &each) { return !each.isNull(); });
    };
    ASSERT_EQ(alive(), 3 * kTabs);

    for (int left = kTabs - 1; left >= kTabs - 2; --left) {
        window->tabs().CloseTab();
        ASSERT_TRUE(waitFor([&] { return strip().count() == left; }));
    }
    EXPECT_TRUE(waitFor([&] { return alive() == 3 * (kTabs - 2); }))
        << alive() << " of " << 3 * kTabs << " objects left";

    window->tabs().CloseAllTabs();
    EXPECT_TRUE(waitFor([&] { return alive() == 0; }))
        << alive() << " of " << 3 * kTabs << " objects left";
}

// A tab opened for an address that turns out to be a file to save does not
// stay behind blank, whether the file is saved or its dialog cancelled.
TEST_F(CloseTabTest, ATabOpenedForADownloadGoesWithItsDialog)
{
    server.addHtml(QStringLiteral("/page.html"), "<title>Page</title>");
    LoopbackHttpServer::Page file;
    file.body = "%PDF-1.4 not much of a document";
    file.contentType = "application/pdf";
    file.headers.append(qMakePair(QByteArray("Content-Disposition"), QByteArray("attachment")));
    server.addPage(QStringLiteral("/paper.pdf"), file);
    setNumber("AlwaysOpenNewTab", 1);
    setNumber("AutomaticallyTab", 1);
    start();
    int dialogs = 0;
    factory->downloads()->setSaveAsker([&](QWidget *, const QString &) {
        ++dialogs;
        return QString(); // cancelled
    });
    window->tabs().OpenAddress(server.url(QStringLiteral("/page.html")).toString());
    ASSERT_TRUE(waitFor([&] { return window->tabs().currentView()->LocationName() == "Page"; }));
    ASSERT_EQ(strip().count(), 1);

    window->tabs().OpenAddress(server.url(QStringLiteral("/paper.pdf")).toString());
    ASSERT_TRUE(waitFor([&] { return dialogs == 1; }));
    EXPECT_TRUE(waitFor([&] { return strip().count() == 1; })) << strip().count() << " tabs";
    EXPECT_EQ(window->tabs().currentView()->LocationName(), QStringLiteral("Page"));
}

const QByteArray kAsksBeforeLeaving =
    "window.onbeforeunload = function(e) { e.preventDefault(); e.returnValue = 'sure?'; };";

class AskingPagesTest : public RealWindowFixture
{
protected:
    // Starts the window with two tabs whose pages ask before they go, each
    // with text the user typed.
    void startWithTwoAskingPages()
    {
        setNumber("AlwaysOpenNewTab", 1);
        setNumber("AutomaticallyTab", 1);
        start(&prompter);
        window->setProgramEnd([this] { ++programEnds; });
        for (const char *name : {"One", "Two"}) {
            const QString path = QStringLiteral("/%1.html").arg(QLatin1String(name));
            server.addHtml(path, pageWithField(name, kAsksBeforeLeaving));
            window->tabs().OpenAddress(server.url(path).toString());
            BrowserView *page = window->tabs().view(strip().tag(strip().selectedIndex()));
            ASSERT_TRUE(page);
            ASSERT_TRUE(waitFor([&] { return page->LocationName() == QLatin1String(name); }));
            ASSERT_TRUE(typeIntoPage(page, QStringLiteral("typed")));
        }
        ASSERT_EQ(strip().count(), 2);
    }

    QStringList openAddresses()
    {
        QStringList addresses;
        for (int i = 0; i < strip().count(); ++i)
            if (BrowserView *page = window->tabs().view(strip().tag(i)))
                addresses << QUrl(page->LocationURL()).path();
        return addresses;
    }

    static void pause(int ms)
    {
        waitFor([] { return false; }, ms);
    }

    const QStringList kBothPages{QStringLiteral("/One.html"), QStringLiteral("/Two.html")};
    RecordingPrompter prompter;
    int programEnds = 0;
};

TEST_F(AskingPagesTest, CloseAllAsksEachPageOnceAndStayingKeepsEveryTab)
{
    startWithTwoAskingPages();

    prompter.scriptAnswer.accepted = false; // stay
    window->tabs().CloseAllTabs();
    ASSERT_TRUE(waitFor([&] { return !prompter.questions.isEmpty(); }));
    pause(500); // time for a second question, were one asked
    EXPECT_EQ(prompter.questions.size(), 1) << "the first refusal ends the asking";
    EXPECT_EQ(openAddresses(), kBothPages);

    prompter.questions.clear();
    prompter.scriptAnswer.accepted = true; // leave
    window->tabs().CloseAllTabs();
    ASSERT_TRUE(waitFor([&] { return !openAddresses().contains(kBothPages.first()); }));
    EXPECT_FALSE(openAddresses().contains(kBothPages.last()));
    EXPECT_EQ(prompter.questions.size(), 2) << prompter.questions.join(u'|').toStdString();
}

TEST_F(AskingPagesTest, TheWindowClosesOnlyWhenEveryPageAgreed)
{
    startWithTwoAskingPages();

    prompter.scriptAnswer.accepted = false; // stay
    window->close();
    ASSERT_TRUE(waitFor([&] { return !prompter.questions.isEmpty(); }));
    pause(500); // time for a second question, were one asked
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->endingFlag());
    EXPECT_EQ(openAddresses(), kBothPages);

    prompter.questions.clear();
    prompter.scriptAnswer.accepted = true; // leave
    window->close();
    ASSERT_TRUE(waitFor([&] { return window->endingFlag(); }));
    EXPECT_FALSE(window->isVisible());
    pause(500); // time for a second question, were one asked
    EXPECT_EQ(prompter.questions.size(), 2) << prompter.questions.join(u'|').toStdString();
}

} // namespace
