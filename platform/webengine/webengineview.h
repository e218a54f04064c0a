#pragma once
// The browser view of one slot on Qt WebEngine: one engine page, shown by one
// engine widget inside a container that the window places. The container
// also holds what stands in for the page when it cannot be shown: a blank
// area while a pop-up waits for a real address (see PopupAttachGate) and
// while a new view has not been asked to load anything yet, and a message
// with a Reload button when the page's renderer process died.
//
// Engine signals and the events they raise:
//   linkHovered, window.status (reported by script) -> StatusTextChange
//   loadProgress; loadFinished as progress -1        -> ProgressChange
//   titleChanged                                     -> TitleChange
//   acceptNavigationRequest (main frame; not for
//     reloads and server redirects)                  -> BeforeNavigate2
//   createWindow                                     -> NewWindow2
//   urlChanged (a new address was committed)         -> NavigateComplete2
//   loadingChanged: the load ended, however          -> DownloadComplete
//   windowCloseRequested                             -> WindowClosing, or
//                                                       CloseAnswered after RequestClose

#include "platform/browserview.h"
#include "platform/keptaddress.h"
#include "platform/webengine/pagedialogs.h"
#include "platform/webengine/viewloadstate.h"

#include <QFrame>
#include <QPointer>
#include <QSet>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <memory>

class CharsetReloader;
class FeatureQuestions;
class FullScreenWindow;
class PageCommandRunner;
class Prompter;
class QStackedLayout;
class QWebEngineCertificateError;
class QWebEngineDownloadRequest;
class QWebEngineFullScreenRequest;
class QWebEngineLoadingInfo;
class QWebEngineProfile;
class RendererDiedPanel;
class ScriptReplies;
class WebEnginePage;
class QWebEnginePage;

// What every view of a factory shares.
struct WebEngineViewServices
{
    // The address GoHome loads; empty blanks the view.
    std::function<QString()> homeAddress;
    // Asks the user about certificates, features and logins; never null.
    Prompter *prompter = nullptr;
    // Told of the view's page once it is made (the internet settings follow it).
    std::function<void(QWebEnginePage *)> pageCreated;
    // The active language's text for an English one (dialog titles and
    // labels); the English text itself when unset.
    std::function<QString(const QString &)> text;
    // Hosts whose untrusted certificate the user let pass; the engine keeps
    // such a choice for every view of the profile until the program ends.
    std::shared_ptr<QSet<QString>> untrustedHosts = std::make_shared<QSet<QString>>();
};

class WebEngineView : public BrowserView
{
    Q_OBJECT
public:
    WebEngineView(int slot, QWebEngineProfile *profile, WebEngineViewServices services,
                  QWidget *parent);
    ~WebEngineView() override;

    QWidget *widget() override;
    // The active language's text for an English one, and the lookup itself.
    QString LangText(const QString &english) const;
    std::function<QString(const QString &)> textLookup() const;
    // False for an address whose host's untrusted certificate was let pass.
    bool certificateTrusted(const QUrl &url) const;

    void Navigate(const QString &address) override;
    void GoBack() override;
    void GoForward() override;
    void GoHome() override;
    void Stop() override;
    void RequestClose() override;
    void ClosePage() override;
    void Refresh2(int level) override;

    QString LocationURL() const override;
    QString addressToKeep() const override;
    bool addressRefused() const override;
    QString LocationName() const override;
    bool Busy() const override;

    void setTheaterMode(bool on) override;
    bool TheaterMode() const override { return m_theaterMode; }
    void SetFocus() override;
    void setLifecycleState(ViewLifecycle state) override;

    int QueryStatusWB(int command) const override;
    PageCommandResult ExecWB(int command, int option, const QVariant &argument = {}) override;
    void findText(const QString &text, bool backward, bool matchCase,
                  std::function<void(FindMatches)> done) override;

    bool hasDocument() const override;
    bool showsStandIn() const override;
    QString documentTitle() const override;
    void setDocumentTitle(const QString &title) override;
    QString documentURL() const override;
    QString documentCharset() const override { return m_charset; }
    void setDocumentCharset(const QString &charset) override;
    void setBodyBorder(const BodyBorder &border) override;
    void documentMarkup(std::function<void(const QString &)> done) override;
    void documentText(std::function<void(const QString &)> done) override;

    QWebEnginePage *page() const;
    // The engine widget; null while a pop-up waits for a real address.
    QWebEngineView *engineView() const { return m_engineView; }
    // Runs a script in the page; done always gets called (empty on failure).
    void runScript(const QString &script, std::function<void(const QString &)> done);

private:
    void connectPage();
    bool handleNavigationRequest(const QUrl &url, QWebEnginePage::NavigationType type,
                                 bool isMainFrame);
    QWebEnginePage *handleNewWindow();
    QWebEnginePage *adoptAsPopup();
    void handleLoadStarted();
    void handleLoadFinished(bool ok);
    void handleLoadingChanged(const QWebEngineLoadingInfo &info);
    void handleRendererTerminated(QWebEnginePage::RenderProcessTerminationStatus status);
    void handleFullScreen(QWebEngineFullScreenRequest request);
    void handleFeature(const QUrl &origin, QWebEnginePage::Feature feature);
    void handleDownload(QWebEngineDownloadRequest *download);
    void handleCertificateError(const QWebEngineCertificateError &error);
    void handleAuthentication(const QUrl &url, QAuthenticator *authenticator, const QString &realm);
    void attachEngineView();
    void detachEngineView();
    void leaveFullScreen();
    // The engine widget shows from the first navigation on (see m_pageStarted).
    void startPage();
    void updateLayer();
    void answerEmptyLater(std::function<void(const QString &)> done);
    ScriptDialogAnswer handleScriptDialog(const ScriptDialog &dialog);
    void answerClose(bool agreed);

    WebEngineViewServices m_services;
    WebEnginePage *m_page;
    ScriptReplies *m_replies;
    CharsetReloader *m_charsetReloader;
    std::unique_ptr<PageCommandRunner> m_commands;
    QPointer<QFrame> m_container;
    QStackedLayout *m_layers;
    QWidget *m_placeholder;
    RendererDiedPanel *m_diedPanel;
    QPointer<QWebEngineView> m_engineView;
    std::unique_ptr<FullScreenWindow> m_fullScreen;
    PageDialogs *m_dialogs;
    FeatureQuestions *m_features;
    QPointer<QWidget> m_certificateQuestion;

    QString m_charset;
    // The character set the user chose for this address; reloads keep it.
    QString m_forcedCharset;
    bool m_lastFindMatchedCase = false;
    ViewLoadState m_load;
    // The address asked for, for the page list, until another page replaces it.
    KeptAddress m_kept;
    // Addresses the engine refused to open in this view, until one loads.
    QSet<QUrl> m_refused;
    // The address of the last load that ended without the engine refusing
    // it; the page list names it while a navigation the page started itself
    // is under way, since its address may yet turn out to be refused.
    QUrl m_settled;
    bool m_pageNavigating = false;
    bool m_theaterMode = false;
    // Until the view is first asked to load something it shows the blank
    // placeholder: the engine sets up a page, a renderer process with it, as
    // soon as its widget is shown, and a tab that stays blank needs neither.
    bool m_pageStarted = false;
    // A BeforeNavigate2 handler is running; a Navigate from it waits.
    bool m_inBeforeNavigate = false;
    // RequestClose asked the page and its answer has not come yet.
    bool m_closeRequested = false;
    // ClosePage's blank page goes without asking the page again.
    bool m_leaveWithoutAsking = false;
    // ClosePage until the blank page has loaded: the closed document may
    // still run until then, and must not show dialogs any more.
    bool m_closingPage = false;
};
