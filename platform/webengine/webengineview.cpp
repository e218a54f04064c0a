#include "platform/webengine/webengineview.h"

#include "platform/specialfile.h"
#include "platform/webengine/charsetreloader.h"
#include "platform/webengine/charsetspelling.h"
#include "platform/webengine/enginesettingslayer.h"
#include "platform/webengine/featurequestions.h"
#include "platform/webengine/fullscreenwindow.h"
#include "platform/webengine/pagecommandrunner.h"
#include "platform/webengine/pagescripts.h"
#include "platform/webengine/prompter.h"
#include "platform/webengine/rendererdiedpanel.h"
#include "platform/webengine/scriptreplies.h"
#include "platform/webengine/webenginepage.h"

#include <QAuthenticator>
#include <QFrame>
#include <QScopedValueRollback>
#include <QStackedLayout>
#include <QTimer>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFindTextResult>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace {

// A script answer that has not come within this time is taken as empty.
constexpr int kScriptTimeoutMs = 5000;
// Progress reports carry percentages.
constexpr int kProgressMaximum = 100;

const QUrl kBlank(QStringLiteral("about:blank"));
// What the engine loads for a pop-up of a javascript: address.
const QUrl kBlockedBlank(QStringLiteral("about:blank#blocked"));

QUrl addressToUrl(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty() || trimmed == kBlank.toString())
        return kBlank;
    return QUrl::fromUserInput(trimmed);
}

// A load the engine refused by its own rules - a local page opening a web
// address or another local file, a port or a scheme it never opens - rather
// than one that failed on its way. The engine lets the same address through
// when the program opens it.
bool refusedByEngine(const QWebEngineLoadingInfo &info)
{
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus ||
        info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
        return false;
    enum NetError {
        AccessDenied = -10,
        NetworkAccessDenied = -138,
        DisallowedUrlScheme = -301,
        UnsafeRedirect = -311,
        UnsafePort = -312,
    };
    switch (info.errorCode()) {
    case AccessDenied:
    case NetworkAccessDenied:
    case DisallowedUrlScheme:
    case UnsafeRedirect:
    case UnsafePort:
        return true;
    default:
        return false;
    }
}

QWebEnginePage::LifecycleState engineState(ViewLifecycle state)
{
    switch (state) {
    case ViewLifecycle::Frozen:
        return QWebEnginePage::LifecycleState::Frozen;
    case ViewLifecycle::Discarded:
        return QWebEnginePage::LifecycleState::Discarded;
    case ViewLifecycle::Active:
        break;
    }
    return QWebEnginePage::LifecycleState::Active;
}

} // namespace

WebEngineView::WebEngineView(int slot, QWebEngineProfile *profile, WebEngineViewServices services,
                             QWidget *parent)
    : BrowserView(slot, parent), m_services(std::move(services)),
      m_page(new WebEnginePage(profile, this)),
      m_replies(new ScriptReplies(kScriptTimeoutMs, this)),
      m_charsetReloader(new CharsetReloader(m_page)),
      m_commands(std::make_unique<PageCommandRunner>(*this)), m_container(new QFrame(parent)),
      m_layers(new QStackedLayout(m_container)), m_placeholder(new QWidget(m_container)),
      m_diedPanel(new RendererDiedPanel(m_container)),
      m_dialogs(new PageDialogs(m_services.prompter, m_container, this)),
      m_features(new FeatureQuestions(
          m_services.prompter, m_container,
          [this](const QUrl &origin, QWebEnginePage::Feature feature, bool allow) {
              m_page->setFeaturePermission(origin, feature,
                                           allow ? QWebEnginePage::PermissionGrantedByUser
                                                 : QWebEnginePage::PermissionDeniedByUser);
          },
          this))
{
    m_container->setObjectName(QStringLiteral("BrowserView%1").arg(slot));
    m_container->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_placeholder->setAutoFillBackground(true);
    m_placeholder->setPalette(QPalette(Qt::white));
    m_layers->addWidget(m_placeholder);
    m_layers->addWidget(m_diedPanel);
    connect(m_diedPanel, &RendererDiedPanel::reloadRequested, this,
            [this] { m_page->triggerAction(QWebEnginePage::Reload); });
    connectPage();
    attachEngineView();
    if (m_services.pageCreated)
        m_services.pageCreated(m_page);
}

WebEngineView::~WebEngineView()
{
    leaveFullScreen();
    delete m_container;
}

QString WebEngineView::LangText(const QString &english) const
{
    return m_services.text ? m_services.text(english) : english;
}

bool WebEngineView::certificateTrusted(const QUrl &url) const
{
    return !m_services.untrustedHosts->contains(url.host());
}

std::function<QString(const QString &)> WebEngineView::textLookup() const
{
    if (m_services.text)
        return m_services.text;
    return [](const QString &english) { return english; };
}

QWidget *WebEngineView::widget()
{
    return m_container;
}

QWebEnginePage *WebEngineView::page() const
{
    return m_page;
}

void WebEngineView::connectPage()
{
    m_page->setNavigationHandler(
        [this](const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame) {
            return handleNavigationRequest(url, type, isMainFrame);
        });
    m_page->setNewWindowHandler(
        [this](QWebEnginePage::WebWindowType) { return handleNewWindow(); });
    m_page->setStatusHandler([this](const QString &text) { emit StatusTextChange(slot(), text); });
    m_page->setDialogHandler(
        [this](const ScriptDialog &dialog) { return handleScriptDialog(dialog); });

    connect(m_page, &QWebEnginePage::linkHovered, this,
            [this](const QString &url) { emit StatusTextChange(slot(), url); });
    connect(m_page, &QWebEnginePage::loadProgress, this,
            [this](int progress) { emit ProgressChange(slot(), progress, kProgressMaximum); });
    connect(m_page, &QWebEnginePage::titleChanged, this,
            [this](const QString &title) { emit TitleChange(slot(), title); });
    connect(m_page, &QWebEnginePage::urlChanged, this, [this](const QUrl &url) {
        m_kept.committed(url);
        emit NavigateComplete2(slot(), LocationURL());
    });
    connect(m_page, &QWebEnginePage::loadStarted, this, &WebEngineView::handleLoadStarted);
    connect(m_page, &QWebEnginePage::loadingChanged, this, &WebEngineView::handleLoadingChanged);
    connect(m_page, &QWebEnginePage::windowCloseRequested, this, [this] {
        if (m_closeRequested) {
            answerClose(true);
            return;
        }
        WindowClosingArgs args;
        args.isChildWindow = m_load.isPopup();
        emit WindowClosing(slot(), &args);
    });
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            &WebEngineView::handleRendererTerminated);
    connect(m_page, &QWebEnginePage::fullScreenRequested, this, &WebEngineView::handleFullScreen);
    connect(m_page, &QWebEnginePage::featurePermissionRequested, this,
            &WebEngineView::handleFeature);
    connect(m_page->profile(), &QWebEngineProfile::downloadRequested, this,
            &WebEngineView::handleDownload);
    connect(m_page, &QWebEnginePage::certificateError, this,
            &WebEngineView::handleCertificateError);
    connect(m_page, &QWebEnginePage::authenticationRequired, this,
            [this](const QUrl &url, QAuthenticator *authenticator) {
                handleAuthentication(url, authenticator, authenticator->realm());
            });
    connect(m_page, &QWebEnginePage::proxyAuthenticationRequired, this,
            [this](const QUrl &url, QAuthenticator *authenticator, const QString &proxyHost) {
                handleAuthentication(url, authenticator, proxyHost);
            });
}

// Navigation ----------------------------------------------------------------

void WebEngineView::Navigate(const QString &address)
{
    const QUrl url = addressToUrl(address);
    if (!url.isValid() || SpecialFile::isSpecial(url))
        return;
    // From the request on, not from the engine's first report: the page
    // list may be written before that.
    m_kept.requested(url);
    if (m_inBeforeNavigate) {
        // A handler of BeforeNavigate2 redirects the view: start the new load
        // once the engine has finished asking about the current one.
        QTimer::singleShot(0, this, [this, address] { Navigate(address); });
        return;
    }
    m_load.requested(url != kBlank);
    startPage();
    m_page->load(url);
}

void WebEngineView::GoBack()
{
    m_page->triggerAction(QWebEnginePage::Back);
}

void WebEngineView::GoForward()
{
    m_page->triggerAction(QWebEnginePage::Forward);
}

void WebEngineView::GoHome()
{
    Navigate(m_services.homeAddress ? m_services.homeAddress() : QString());
}

void WebEngineView::Stop()
{
    m_load.stopped();
    m_page->triggerAction(QWebEnginePage::Stop);
}

void WebEngineView::RequestClose()
{
    if (m_closeRequested)
        return;
    m_closeRequested = true;
    if (!hasDocument() || m_load.rendererDead() || m_dialogs->isShowing()) {
        // Nobody to ask, or the page holds its user in a dialog.
        m_dialogs->silence([this] { answerClose(true); });
        return;
    }
    m_page->triggerAction(QWebEnginePage::RequestClose);
}

void WebEngineView::answerClose(bool agreed)
{
    if (!m_closeRequested)
        return;
    m_closeRequested = false;
    // From the event loop: the answer may close the view, which must not
    // happen inside one of its page's signals.
    QTimer::singleShot(0, this, [this, agreed] { emit CloseAnswered(slot(), agreed); });
}

void WebEngineView::ClosePage()
{
    // Nothing was ever loaded: there is no page to close, and blanking it
    // would set one up.
    if (!m_pageStarted)
        return;
    // The page agreed already, or is not asked: blanking it, which is a
    // navigation, must not ask "leave this page?" again.
    m_leaveWithoutAsking = true;
    m_closingPage = true;
    m_dialogs->silenceDocument();
    // Stop first: the engine's stop cancels a load that is under way, the
    // blank page's included.
    Stop();
    Navigate(QString());
}

ScriptDialogAnswer WebEngineView::handleScriptDialog(const ScriptDialog &dialog)
{
    const bool leaving = dialog.kind == ScriptDialogKind::LeavePage;
    if (leaving && m_leaveWithoutAsking)
        return PageDialogs::safeAnswer(dialog.kind);
    const ScriptDialogAnswer answer = m_dialogs->ask(dialog);
    if (leaving && !answer.accepted)
        answerClose(false);
    return answer;
}

void WebEngineView::Refresh2(int)
{
    // The page shown in a chosen character set is fetched again and shown
    // in it again: the engine's reload would go back to the page's own.
    if (!m_forcedCharset.isEmpty() && hasDocument()) {
        m_charsetReloader->reload(m_forcedCharset);
        return;
    }
    m_page->triggerAction(QWebEnginePage::Reload);
}

bool WebEngineView::handleNavigationRequest(const QUrl &url, QWebEnginePage::NavigationType type,
                                            bool isMainFrame)
{
    if (!isMainFrame)
        return true;
    if (url == kBlockedBlank)
        return false;
    if (m_charsetReloader->isOwnNavigation(url))
        return true;
    // Reloads and server redirects continue a navigation that was announced already.
    if (type != QWebEnginePage::NavigationTypeReload &&
        type != QWebEnginePage::NavigationTypeRedirect) {
        BeforeNavigateArgs args;
        args.url = url.toString();
        {
            QScopedValueRollback<bool> announcing(m_inBeforeNavigate, true);
            emit BeforeNavigate2(slot(), &args);
        }
        if (args.cancel) {
            m_kept.cancelled(url);
            return false;
        }
        // Another page: it comes in its own character set.
        m_forcedCharset.clear();
    }
    if (!m_kept.pending())
        m_pageNavigating = true;
    m_load.navigationAccepted(url);
    return true;
}

QWebEnginePage *WebEngineView::handleNewWindow()
{
    NewWindowArgs args;
    emit NewWindow2(slot(), &args);
    if (args.cancel)
        return nullptr;
    auto *target = qobject_cast<WebEngineView *>(args.newView);
    if (!target || target == this)
        return nullptr;
    return target->adoptAsPopup();
}

QWebEnginePage *WebEngineView::adoptAsPopup()
{
    // The engine puts the new window's contents into this page. Until they
    // come from a real address the page must not be in a widget (see
    // PopupAttachGate), so the widget goes now and comes back later.
    detachEngineView();
    m_pageStarted = true;
    m_load.adoptedAsPopup();
    m_charset.clear();
    updateLayer();
    return m_page;
}

void WebEngineView::handleLoadStarted()
{
    const bool wasDead = m_load.rendererDead();
    m_load.loadStarted();
    m_leaveWithoutAsking = false;
    if (!m_closingPage)
        m_dialogs->documentChanged();
    m_features->documentChanged();
    m_charset.clear();
    if (wasDead)
        updateLayer();
}

void WebEngineView::handleLoadFinished(bool ok)
{
    m_load.loadFinished();
    // The closed document's own load may end first (the close stops it).
    if (m_closingPage && m_page->url() == kBlank) {
        m_closingPage = false;
        m_dialogs->documentChanged();
    }
    m_charsetReloader->loadEnded();
    // The end of a load is progress -1 of 0, as the old view reported it: the
    // progress picture then reads "0%" rather than a negative figure.
    emit ProgressChange(slot(), -1, 0);
    if (ok && !m_load.rendererDead()) {
        m_replies->run(m_page, PageScripts::characterSet(), [this](const QString &charset) {
            if (!charset.isEmpty())
                m_charset = CharsetSpelling::reported(charset, m_forcedCharset);
        });
    }
    emit DownloadComplete(slot());
}

void WebEngineView::handleLoadingChanged(const QWebEngineLoadingInfo &info)
{
    // The end of a load, rather than loadFinished just before it: only this
    // report tells why a load failed, and the refusal must be known before
    // the end is announced.
    if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus) {
        if (refusedByEngine(info))
            m_refused.insert(info.url());
        else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            m_refused.remove(info.url());
        if (!addressRefused())
            m_settled = m_page->url();
        m_pageNavigating = false;
        handleLoadFinished(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
    }
    if (!m_load.popupWaiting())
        return;
    const bool committed =
        info.status() == QWebEngineLoadingInfo::LoadSucceededStatus ||
        (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.isErrorPage());
    if (m_load.popupLoadChanged(info.url(), committed))
        attachEngineView();
}

bool WebEngineView::Busy() const
{
    return m_load.busy(m_page->isLoading(), m_page->requestedUrl() == kBlank);
}

QString WebEngineView::LocationURL() const
{
    const QUrl url = m_page->url();
    // A pop-up's blank page that a script filled has no address of its own.
    return url.isEmpty() ? kBlank.toString() : url.toString();
}

bool WebEngineView::addressRefused() const
{
    return m_refused.contains(m_page->url());
}

QString WebEngineView::addressToKeep() const
{
    if (m_kept.pending())
        return m_kept.keep(LocationURL());
    if (m_pageNavigating || addressRefused())
        return m_settled.isEmpty() ? kBlank.toString() : m_settled.toString();
    const QString shown = LocationURL();
    if (shown != kBlank.toString())
        return shown;
    // A page the engine opens by itself (a pop-up's) shows the blank page
    // until its server answers; the engine knows what it asked for.
    const QUrl requested = m_page->requestedUrl();
    return requested.isEmpty() ? shown : requested.toString();
}

QString WebEngineView::LocationName() const
{
    const QString title = m_page->title();
    return title.isEmpty() ? LocationURL() : title;
}

// Look and focus ------------------------------------------------------------

void WebEngineView::setTheaterMode(bool on)
{
    if (on == m_theaterMode)
        return;
    m_theaterMode = on;
    m_container->setFrameStyle(on ? QFrame::NoFrame : QFrame::StyledPanel | QFrame::Sunken);
    QWebEngineScriptCollection &scripts = m_page->scripts();
    const QWebEngineScript style = PageScripts::theaterStyle();
    for (const QWebEngineScript &existing : scripts.find(style.name()))
        scripts.remove(existing);
    if (on)
        scripts.insert(style);
    if (hasDocument() && !m_load.rendererDead())
        m_page->runJavaScript(PageScripts::applyTheater(on), QWebEngineScript::ApplicationWorld);
}

void WebEngineView::SetFocus()
{
    if (m_engineView)
        m_engineView->setFocus();
    else
        m_container->setFocus();
}

void WebEngineView::setLifecycleState(ViewLifecycle state)
{
    // The engine refuses to discard a page that is shown.
    if (state == ViewLifecycle::Discarded && m_page->isVisible())
        return;
    m_page->setLifecycleState(engineState(state));
}

void WebEngineView::attachEngineView()
{
    if (m_engineView)
        return;
    m_engineView = new QWebEngineView(m_page, m_container);
    m_layers->addWidget(m_engineView);
    m_container->setFocusProxy(m_engineView);
    updateLayer();
}

void WebEngineView::detachEngineView()
{
    leaveFullScreen();
    m_container->setFocusProxy(nullptr);
    delete m_engineView;
    updateLayer();
}

void WebEngineView::startPage()
{
    if (m_pageStarted)
        return;
    m_pageStarted = true;
    updateLayer();
}

void WebEngineView::updateLayer()
{
    if (m_load.rendererDead())
        m_layers->setCurrentWidget(m_diedPanel);
    else if (m_engineView && !m_fullScreen && m_pageStarted)
        m_layers->setCurrentWidget(m_engineView);
    else
        m_layers->setCurrentWidget(m_placeholder);
}

void WebEngineView::handleFullScreen(QWebEngineFullScreenRequest request)
{
    if (!request.toggleOn()) {
        request.accept();
        leaveFullScreen();
        return;
    }
    if (!m_engineView || m_fullScreen) {
        request.reject();
        return;
    }
    request.accept();
    m_layers->removeWidget(m_engineView);
    m_fullScreen = std::make_unique<FullScreenWindow>(
        m_engineView, [this] { m_page->triggerAction(QWebEnginePage::ExitFullScreen); });
    updateLayer();
}

void WebEngineView::leaveFullScreen()
{
    if (!m_fullScreen)
        return;
    QWidget *content = m_fullScreen->release();
    m_fullScreen.reset();
    if (m_container) {
        content->setParent(m_container);
        m_layers->addWidget(content);
        updateLayer();
    } else {
        delete content;
    }
}

// Renderer, questions -------------------------------------------------------

void WebEngineView::handleRendererTerminated(QWebEnginePage::RenderProcessTerminationStatus status)
{
    if (status == QWebEnginePage::NormalTerminationStatus)
        return;
    m_load.rendererDied();
    leaveFullScreen();
    m_replies->answerAllEmpty();
    updateLayer();
}

void WebEngineView::handleFeature(const QUrl &origin, QWebEnginePage::Feature feature)
{
    // Asked outside the engine's signal: the answer may come at once.
    QTimer::singleShot(0, m_features,
                       [this, origin, feature] { m_features->request(origin, feature); });
}

void WebEngineView::handleDownload(QWebEngineDownloadRequest *download)
{
    // The first address of this page turned out to be a file to save (taken
    // or not, the profile's downloads have decided by now): the page holds
    // nothing and goes, as a page that closes itself does.
    if (download->page() != m_page || download->isSavePageDownload() ||
        m_page->history()->count() > 0)
        return;
    QTimer::singleShot(0, this, [this] {
        WindowClosingArgs args;
        args.isChildWindow = m_load.isPopup();
        emit WindowClosing(slot(), &args);
    });
}

void WebEngineView::handleCertificateError(const QWebEngineCertificateError &error)
{
    QWebEngineCertificateError pending = error;
    if (!pending.isOverridable()) {
        pending.rejectCertificate();
        return;
    }
    pending.defer();
    // Asked outside the engine's signal: the answer may come at once. One
    // question at a time: a newer error withdraws the one that shows, whose
    // load the engine has given up by then.
    QTimer::singleShot(0, this, [this, pending] {
        delete m_certificateQuestion.data();
        const QPointer<WebEngineView> self(this);
        m_certificateQuestion = m_services.prompter->askCertificateError(
            m_container, pending.url(), pending.description(), [self, pending](bool load) mutable {
                if (self && load) {
                    self->m_services.untrustedHosts->insert(pending.url().host());
                    pending.acceptCertificate();
                } else {
                    pending.rejectCertificate();
                }
            });
    });
}

void WebEngineView::handleAuthentication(const QUrl &url, QAuthenticator *authenticator,
                                         const QString &realm)
{
    QString user;
    QString password;
    if (m_services.prompter->askCredentials(m_container, url, realm, &user, &password)) {
        authenticator->setUser(user);
        authenticator->setPassword(password);
    } else {
        // A null authenticator cancels the login.
        *authenticator = QAuthenticator();
    }
}

// Page commands -------------------------------------------------------------

int WebEngineView::QueryStatusWB(int command) const
{
    return m_commands->queryStatus(command);
}

PageCommandResult WebEngineView::ExecWB(int command, int option, const QVariant &argument)
{
    return m_commands->exec(command, option, argument);
}

void WebEngineView::findText(const QString &text, bool backward, bool matchCase,
                             std::function<void(FindMatches)> done)
{
    if (!hasDocument() || m_load.rendererDead()) {
        QTimer::singleShot(0, this, [done = std::move(done)] { done({}); });
        return;
    }
    // The engine keeps searching with the case rule it began with unless
    // the search starts over.
    if (matchCase != m_lastFindMatchedCase)
        m_page->findText(QString());
    m_lastFindMatchedCase = matchCase;
    QWebEnginePage::FindFlags flags;
    if (backward)
        flags |= QWebEnginePage::FindBackward;
    if (matchCase)
        flags |= QWebEnginePage::FindCaseSensitively;
    m_page->findText(text, flags, [done = std::move(done)](const QWebEngineFindTextResult &found) {
        done({found.activeMatch(), found.numberOfMatches()});
    });
}

// Document ------------------------------------------------------------------

bool WebEngineView::hasDocument() const
{
    return m_load.hasDocument(m_page->url() == kBlank);
}

bool WebEngineView::showsStandIn() const
{
    return EngineSettingsLayer::showsOfflinePage(m_page);
}

QString WebEngineView::documentTitle() const
{
    // The page's title falls back to its address when the document has none;
    // the history entry keeps the document's own title, empty when untitled.
    return hasDocument() ? m_page->history()->currentItem().title() : QString();
}

void WebEngineView::setDocumentTitle(const QString &title)
{
    if (hasDocument() && !m_load.rendererDead())
        m_page->runJavaScript(PageScripts::setTitle(title), QWebEngineScript::ApplicationWorld);
}

QString WebEngineView::documentURL() const
{
    return hasDocument() ? LocationURL() : QString();
}

void WebEngineView::setDocumentCharset(const QString &charset)
{
    if (!hasDocument() || !CharsetReloader::isValidCharset(charset))
        return;
    m_forcedCharset = charset;
    m_charsetReloader->reload(charset);
}

void WebEngineView::setBodyBorder(const BodyBorder &border)
{
    if (hasDocument() && !m_load.rendererDead())
        m_page->runJavaScript(PageScripts::setBodyBorder(border),
                              QWebEngineScript::ApplicationWorld);
}

void WebEngineView::documentMarkup(std::function<void(const QString &)> done)
{
    runScript(PageScripts::markup(), std::move(done));
}

void WebEngineView::documentText(std::function<void(const QString &)> done)
{
    runScript(PageScripts::text(), std::move(done));
}

void WebEngineView::runScript(const QString &script, std::function<void(const QString &)> done)
{
    if (!hasDocument() || m_load.rendererDead()) {
        answerEmptyLater(std::move(done));
        return;
    }
    m_replies->run(m_page, script, std::move(done));
}

void WebEngineView::answerEmptyLater(std::function<void(const QString &)> done)
{
    QTimer::singleShot(0, this, [done = std::move(done)] { done(QString()); });
}
