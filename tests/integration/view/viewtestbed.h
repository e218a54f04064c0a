#pragma once
// What every view integration test needs: one engine profile for the whole
// suite (starting the engine is the slow part), a loopback server per test,
// views that are shown like a window shows them, a prompter whose answers
// the test chooses, and waits that keep the event loop (and so the server)
// running.

#include "platform/browserview.h"
#include "platform/webengine/prompter.h"
#include "tests/support/loopbackhttpserver.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class QWebEngineView;
class WebEngineViewFactory;

// Answers a page's questions as the test says and notes each question.
class RecordingPrompter : public Prompter
{
public:
    bool allowCertificateError(QWidget *, const QUrl &url, const QString &) override;
    bool allowFeature(QWidget *, const QUrl &origin, QWebEnginePage::Feature feature) override;
    bool askCredentials(QWidget *, const QUrl &url, const QString &realm, QString *user,
                        QString *password) override;
    // Notes "<kind> <message>" (with " +stop" when it offers to stop the
    // page's dialogs) and answers with scriptAnswer, or holds the question.
    QWidget *showScriptDialog(QWidget *area, const ScriptDialog &dialog,
                              ScriptDialogDone done) override;
    // Answers the question held last; false when none waits.
    bool answerHeldDialog(const ScriptDialogAnswer &answer);

    // The answers; by default every question is refused.
    bool certificateAnswer = false;
    bool featureAnswer = false;
    QString user; // empty: the login is cancelled
    QString password;
    ScriptDialogAnswer scriptAnswer{true, {}, false};
    bool holdScriptDialogs = false;
    // Runs from the event loop once a question is held. A held dialog waits
    // in an event loop of its own, so a test acts on it from here: a wait in
    // the test's body cannot end before the dialog does.
    std::function<void()> whileHeld;

    QStringList questions;
    // The dialog of the question held last; gone once withdrawn.
    QPointer<QWidget> heldDialog;

private:
    ScriptDialogDone m_held;
};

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
    // The engine widget inside a view's widget, null while it has none.
    static QWebEngineView *engineWidgetOf(BrowserView *view);

    static RecordingPrompter *prompter();
    // What GoHome of every view loads (empty: a blank page).
    static void setHomeAddress(const QString &address);

    LoopbackHttpServer server;

private:
    std::vector<std::unique_ptr<BrowserView>> m_views;
    int m_nextSlot = 1;
};
