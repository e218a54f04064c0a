#pragma once
// A browser view for tests of the window and its commands, without an
// engine. It records what the program asks of it as short lines in calls()
// ("Navigate http://a/", "Stop", "Refresh2 1", "TheaterMode 1", "SetFocus",
// "ExecWB 6 0", "Lifecycle Frozen" ...), lets the test set what it reports
// (address, title, busy, command status, document) and raise every event;
// the fire* helpers return what the program's handlers answered.

#include "platform/browserview.h"
#include "platform/keptaddress.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class FakeBrowserView : public BrowserView
{
    Q_OBJECT
public:
    FakeBrowserView(int slot, QWidget *parent);
    ~FakeBrowserView() override;

    // --- what the program calls
    QWidget *widget() override;
    void Navigate(const QString &address) override;
    void GoBack() override;
    void GoForward() override;
    void GoHome() override;
    void Stop() override;
    // Records "RequestClose" and answers with closeAnswer(), at once unless
    // the answer is held (answerClose gives it later).
    void RequestClose() override;
    // Records "ClosePage"; the view is blank and idle afterwards.
    void ClosePage() override;
    void Refresh2(int level) override;
    QString LocationURL() const override { return m_url; }
    // As the engine's view: what it was asked to open until another page
    // commits (setLocation, fireNavigateComplete2, finishLoad).
    QString addressToKeep() const override { return m_kept.keep(m_url); }
    QString LocationName() const override;
    bool Busy() const override { return m_busy; }
    void setTheaterMode(bool on) override;
    bool TheaterMode() const override { return m_theaterMode; }
    void SetFocus() override;
    void setLifecycleState(ViewLifecycle state) override;
    int QueryStatusWB(int command) const override;
    // Records "ExecWB command option" and answers with execResult (the
    // output of a zoom call is the level last set, when none was scripted).
    PageCommandResult ExecWB(int command, int option, const QVariant &argument = {}) override;
    // Records "findText TEXT [backward] [case]" and answers with findMatches.
    void findText(const QString &text, bool backward, bool matchCase,
                  std::function<void(FindMatches)> done) override;
    bool hasDocument() const override;
    QString documentTitle() const override;
    void setDocumentTitle(const QString &title) override;
    QString documentURL() const override;
    QString documentCharset() const override { return m_charset; }
    void setDocumentCharset(const QString &charset) override;
    void setBodyBorder(const BodyBorder &border) override;
    void documentMarkup(std::function<void(const QString &)> done) override;
    void documentText(std::function<void(const QString &)> done) override;

    // --- what the test inspects
    const QStringList &calls() const { return m_calls; }
    // The addresses passed to Navigate, in order.
    QStringList navigations() const;
    void clearCalls() { m_calls.clear(); }
    const QList<BodyBorder> &bodyBorders() const { return m_bodyBorders; }
    QVariant lastExecArgument() const { return m_lastExecArgument; }
    ViewLifecycle lifecycleState() const { return m_lifecycle; }

    // --- what the test sets
    void setLocation(const QString &url, const QString &title = QString());
    void setBusy(bool busy) { m_busy = busy; }
    void setQueryStatus(int command, int status) { m_status.insert(command, status); }
    void setExecResult(int command, const PageCommandResult &result)
    {
        m_execResults.insert(command, result);
    }
    // How many matches a search with this text finds; others find none.
    void setFindMatches(const QString &text, int count) { m_findCounts.insert(text, count); }
    // The text highlighted by the last search, empty once cleared.
    QString highlighted() const { return m_highlighted; }
    void setDocument(const QString &markup, const QString &text, const QString &charset);
    // How the page answers RequestClose (it agrees unless told otherwise).
    void setCloseAnswer(bool agreed) { m_closeAnswer = agreed; }
    void holdCloseAnswer(bool hold) { m_holdCloseAnswer = hold; }
    // Gives a held answer; false when no question waits.
    bool answerClose(bool agreed);

    // --- events; each returns the handlers' answer where there is one
    void fireStatusTextChange(const QString &text);
    void fireProgressChange(int progress, int maximum);
    void fireTitleChange(const QString &title);
    BeforeNavigateArgs fireBeforeNavigate2(const QString &url, const QString &targetFrame = {});
    NewWindowArgs fireNewWindow2();
    void fireNavigateComplete2(const QString &url);
    void fireDownloadComplete();
    WindowClosingArgs fireWindowClosing(bool isChildWindow = false);
    // A whole load: the address and title change, the view turns idle, and
    // NavigateComplete2, TitleChange and DownloadComplete follow in that order.
    void finishLoad(const QString &url, const QString &title);

private:
    QPointer<QWidget> m_widget;
    QStringList m_calls;
    QString m_url;
    KeptAddress m_kept;
    QString m_title;
    QString m_charset;
    QString m_markup;
    QString m_text;
    bool m_busy = false;
    bool m_closeAnswer = true;
    bool m_holdCloseAnswer = false;
    bool m_closeAsked = false;
    bool m_theaterMode = false;
    ViewLifecycle m_lifecycle = ViewLifecycle::Active;
    QMap<int, int> m_status;
    QMap<int, PageCommandResult> m_execResults;
    QMap<QString, int> m_findCounts;
    QString m_highlighted;
    int m_activeMatch = 0;
    QVariant m_zoomLevel;
    QVariant m_lastExecArgument;
    QList<BodyBorder> m_bodyBorders;
};

// Creates fake views and keeps a list of them (the window owns them).
class FakeBrowserViewFactory : public BrowserViewFactory
{
public:
    BrowserView *createView(int slot, QWidget *parent) override;

    // The views created so far that still exist, in order of creation.
    QList<FakeBrowserView *> views() const;
    FakeBrowserView *view(int slot) const;

private:
    QList<QPointer<FakeBrowserView>> m_views;
};
