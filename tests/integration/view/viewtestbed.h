#pragma once
// What every view integration test needs: one engine profile for the whole
// suite (starting the engine is the slow part), a loopback server per test,
// views that are shown like a window shows them, a prompter whose answers
// the test chooses, and waits that keep the event loop (and so the server)
// running.

#include "platform/browserview.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/recordingprompter.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class QWebEngineView;
class WebEngineViewFactory;

class ViewTestBed : public ::testing::Test
{
public:
    // Runs the event loop until the condition holds or the time is up.
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000);
    // Runs the event loop for a while.
    static void pause(int ms);

protected:
    void SetUp() override;
    void TearDown() override;

    // A new view, shown at a usual size.
    BrowserView *createView();
    // Navigates and waits for the end of the load (DownloadComplete, not busy).
    bool load(BrowserView *view, const QUrl &url);
    // Runs an action that loads something and waits for the end of the load.
    static bool loadBy(BrowserView *view, const std::function<void()> &action);
    static QString markupOf(BrowserView *view);
    static QString textOf(BrowserView *view);
    // Whether the view's document holds an element with this id (a plain word).
    static bool hasElementWithId(BrowserView *view, const QString &id);
    // The engine widget inside a view's widget, null while it has none.
    static QWebEngineView *engineWidgetOf(BrowserView *view);

    static RecordingPrompter *prompter();
    // What GoHome of every view loads (empty: a blank page).
    static void setHomeAddress(const QString &address);
    // The active language's texts for every view (none: English).
    static void setTextLookup(const std::function<QString(const QString &)> &lookup);

    LoopbackHttpServer server;

private:
    std::vector<std::unique_ptr<BrowserView>> m_views;
    int m_nextSlot = 1;
};
