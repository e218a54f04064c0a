/*
 * Gives each view integration test a browser engine that is built once and kept for the whole run,
 * plus helpers that wait on it. engine() creates the factory on first use. A global test
 * environment destroys it after the last test. SetUp puts the prompter, home address and text
 * lookup back to their defaults before each test, and starts the loopback server. Views made by
 * createView belong to the fixture and are destroyed in TearDown. Every wait, including those for
 * answers that arrive through callbacks, spins the event loop with waitInEventLoop, so the server
 * keeps answering while a test waits.
 */
#include "viewtestbed.h"

#include "platform/webengine/downloadacceptor.h"
#include "platform/webengine/webengineviewfactory.h"
#include "tests/support/eventwait.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

// One profile for the whole run: the engine does not like a profile's
// folders being reopened right after the previous profile closed them.
struct SharedEngine
{
    // The factory is given this member's address, so SetUp assigns a fresh value into it instead
    // of replacing the object.
    RecordingPrompter prompter;
    // The factory's lambda reads this field on each call, so setHomeAddress reaches a factory that
    // already exists.
    QString homeAddress;
    std::unique_ptr<WebEngineViewFactory> factory;
};

// The factory is built on the first call only. Because `shared` is a static local, the lambda
// below can use it without capturing it.
SharedEngine &engine()
{
    static SharedEngine shared;
    if (!shared.factory) {
        shared.factory = std::make_unique<WebEngineViewFactory>([] { return shared.homeAddress; },
                                                                &shared.prompter);
        // Downloads go where the browser proposes, without asking.
        shared.factory->downloads()->setSaveAsker(
            [](QWidget *, const QString &proposed) { return proposed; });
    }
    return shared;
}

// The views are gone by the end of the run; the profile goes before the
// application object does.
class SharedEngineTearDown : public ::testing::Environment
{
public:
    // Only the factory goes here; the prompter and home address live on until static destruction.
    void TearDown() override { engine().factory.reset(); }
};

// The pointer exists only so that the registration runs during static initialisation; gtest owns
// the environment.
[[maybe_unused]] ::testing::Environment *const kTearDown =
    ::testing::AddGlobalTestEnvironment(new SharedEngineTearDown);

} // namespace

RecordingPrompter *ViewTestBed::prompter()
{
    return &engine().prompter;
}

void ViewTestBed::setHomeAddress(const QString &address)
{
    engine().homeAddress = address;
}

void ViewTestBed::setTextLookup(const std::function<QString(const QString &)> &lookup)
{
    // Goes through engine(), so a factory exists even when this is the first call of the run.
    engine().factory->setTextLookup(lookup);
}

void ViewTestBed::SetUp()
{
    *prompter() = RecordingPrompter();
    setHomeAddress(QString());
    // `{}` is an empty std::function, which stands for no lookup.
    setTextLookup({});
    ASSERT_TRUE(server.listen());
}

void ViewTestBed::TearDown()
{
    // The unique_ptrs destroy every view made in this test before the next test starts.
    m_views.clear();
}

BrowserView *ViewTestBed::createView()
{
    // Slots count up from 1 in each test: the first view gets 1 and the second gets 2.
    BrowserView *view = engine().factory->createView(m_nextSlot++, nullptr);
    m_views.emplace_back(view);
    view->widget()->resize(800, 600);
    view->widget()->show();
    return view;
}

bool ViewTestBed::load(BrowserView *view, const QUrl &url)
{
    return loadBy(view, [view, url] { view->Navigate(url.toString()); });
}

bool ViewTestBed::loadBy(BrowserView *view, const std::function<void()> &action)
{
    // The connection is made before the action runs, so a DownloadComplete emitted during the
    // action is still counted.
    int completed = 0;
    const auto connection =
        QObject::connect(view, &BrowserView::DownloadComplete, [&completed] { ++completed; });
    action();
    // Both conditions must hold: at least one completed download and a view that is no longer
    // busy.
    const bool done = waitFor([&] { return completed > 0 && !view->Busy(); });
    // The lambda holds `completed` by reference, so it must be disconnected before this stack
    // frame goes away.
    QObject::disconnect(connection);
    return done;
}

bool ViewTestBed::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    return waitInEventLoop(condition, timeoutMs);
}

void ViewTestBed::pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

namespace {

QString waitForAnswer(const std::function<void(std::function<void(const QString &)>)> &ask)
{
    // Held by shared_ptr so that an answer arriving after a timed-out wait still writes into live
    // storage.
    auto answer = std::make_shared<std::optional<QString>>();
    ask([answer](const QString &text) { *answer = text; });
    // If the wait times out, the caller gets the marker text instead of an empty string.
    if (!ViewTestBed::waitFor([&] { return answer->has_value(); }))
        return QStringLiteral("<no answer>");
    return **answer;
}

} // namespace

QString ViewTestBed::markupOf(BrowserView *view)
{
    return waitForAnswer([view](auto done) { view->documentMarkup(std::move(done)); });
}

QString ViewTestBed::textOf(BrowserView *view)
{
    return waitForAnswer([view](auto done) { view->documentText(std::move(done)); });
}

bool ViewTestBed::hasElementWithId(BrowserView *view, const QString &id)
{
    // Shared: an answer may come after a wait that gave up.
    const auto found = std::make_shared<std::optional<bool>>();
    // The id is pasted inside single quotes, and `!!` turns the element, or null, into a boolean.
    engineWidgetOf(view)->page()->runJavaScript(
        QStringLiteral("!!document.getElementById('%1')").arg(id),
        [found](const QVariant &answer) { *found = answer.toBool(); });
    // The wait's result is ignored: on timeout the optional stays empty and value_or gives false.
    waitFor([&] { return found->has_value(); });
    return found->value_or(false);
}

QWebEngineView *ViewTestBed::engineWidgetOf(BrowserView *view)
{
    // findChild searches the whole widget tree and returns null when there is no engine widget.
    return view->widget()->findChild<QWebEngineView *>();
}
