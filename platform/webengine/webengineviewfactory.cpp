#include "platform/webengine/webengineviewfactory.h"

#include "platform/runtimepaths.h"
#include "platform/webengine/dialogprompter.h"
#include "platform/webengine/downloadacceptor.h"
#include "platform/webengine/enginesettingslayer.h"
#include "platform/webengine/pagescripts.h"

#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

WebEngineViewFactory::WebEngineViewFactory(std::function<QString()> homeAddress, Prompter *prompter)
    : m_ownPrompter(prompter ? nullptr : std::make_unique<DialogPrompter>()),
      m_profile(new QWebEngineProfile(QStringLiteral("brivane")))
{
    // A named profile with its own folders keeps cookies and storage between
    // runs (the engine's default profile forgets them).
    m_profile->setPersistentStoragePath(RuntimePaths::webProfileFolder());
    m_profile->setCachePath(RuntimePaths::webCacheFolder());
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);

    QWebEngineSettings *settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    // A local page - one the user saved, say - reads no other local file: with
    // the engine's default, local pages share one origin and a script in any
    // of them reads every file the user can. The engine then loads nothing
    // local into a local page (a saved page shows without the pictures of its
    // "_files" folder).
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    m_profile->scripts()->insert(PageScripts::statusReporter());

    m_downloads = new DownloadAcceptor(m_profile);
    m_engineSettings = new EngineSettingsLayer(m_profile);

    m_services.homeAddress = std::move(homeAddress);
    m_services.prompter = prompter ? prompter : m_ownPrompter.get();
    // Shared, so views made before the language is known follow it too.
    m_services.text = [text = m_text](const QString &english) {
        return *text ? (*text)(english) : english;
    };
    m_services.pageCreated = [layer = m_engineSettings](QWebEnginePage *page) {
        layer->adopt(page);
    };
}

WebEngineViewFactory::~WebEngineViewFactory()
{
    // Its hidden page and filter belong to the profile: they go first.
    delete m_engineSettings;
    delete m_profile;
}

void WebEngineViewFactory::setTextLookup(const std::function<QString(const QString &)> &lookup)
{
    *m_text = lookup;
    m_downloads->setTextLookup(lookup);
    m_engineSettings->setTextLookup(lookup);
    if (m_ownPrompter)
        m_ownPrompter->setTextLookup(lookup);
}

BrowserView *WebEngineViewFactory::createView(int slot, QWidget *parent)
{
    return new WebEngineView(slot, m_profile, m_services, parent);
}
