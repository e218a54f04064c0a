/*
 * Applies the internet and display settings to one profile. The constructor installs an
 * EngineRequestFilter as the profile's interceptor, and the destructor removes it. apply pushes a
 * settings set into the application proxy, the filter, the profile's image loading and a profile
 * script for animations. It then updates muting and animation styles on every page passed to
 * adopt. Adopted pages also get an offline page in place of a network load that failed while
 * offline. After a proxy change with Refresh::Page, a hidden page on the same profile makes one
 * request.
 */
#include "platform/webengine/enginesettingslayer.h"

#include "platform/webengine/enginerequestfilter.h"

#include <QUrl>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

// apply finds and removes the earlier animation script by this name.
const QString kStillScriptName = QStringLiteral("brivane-still-pages");
// Stops CSS animations and transitions; animated pictures keep playing, the
// engine has no switch for them.
const QString kStillStyle =
    QStringLiteral("*,*::before,*::after{animation:none!important;transition:none!important}");
// The style's element id lets the insert script skip a style that is already there and lets the
// remove script find it.
const QString kStillStyleId = QStringLiteral("brivane-still-style");
// Made in a hidden page after a Page refresh: the request that makes the
// engine look at the application proxy again. A reserved name: it never
// reaches a real site.
const QUrl kRefreshAddress(QStringLiteral("http://refresh.invalid/"));
// Marks a page that is showing the offline page for the address it holds.
const char kOfflineShownProperty[] = "brivaneOfflineShown";

// With still, the id check lets both the profile script and a direct run happen without adding two
// styles. Without still, the style is removed if present.
QString styleScript(bool still)
{
    if (still)
        return QStringLiteral("(function(){if(document.getElementById('%1'))return;"
                              "var s=document.createElement('style');s.id='%1';"
                              "s.textContent='%2';"
                              "(document.head||document.documentElement).appendChild(s);})();")
            .arg(kStillStyleId, kStillStyle);
    return QStringLiteral("(function(){var s=document.getElementById('%1');"
                          "if(s)s.remove();})();")
        .arg(kStillStyleId);
}

} // namespace

EngineSettingsLayer::EngineSettingsLayer(QWebEngineProfile *profile, QObject *parent)
    : QObject(parent), m_profile(profile), m_filter(new EngineRequestFilter(this))
{
    m_profile->setUrlRequestInterceptor(m_filter);
}

EngineSettingsLayer::~EngineSettingsLayer()
{
    m_profile->setUrlRequestInterceptor(nullptr);
    delete m_refreshPage;
}

QNetworkProxy EngineSettingsLayer::proxyFor(const EngineSettings &settings)
{
    if (!settings.proxyOn)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    QString address = settings.proxyAddress.trimmed();
    if (address.contains(QLatin1Char('='))) {
        QString chosen;
        // An entry without "=" is taken only while nothing is chosen yet, and a later "http="
        // entry replaces it. When no entry qualifies, the address is empty and no proxy results.
        for (const QString &part : address.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString scheme = part.section(QLatin1Char('='), 0, 0).trimmed().toLower();
            if (scheme == QLatin1String("http") || (chosen.isEmpty() && !part.contains('=')))
                chosen = part.section(QLatin1Char('='), -1).trimmed();
        }
        address = chosen;
    }
    const QUrl url = QUrl::fromUserInput(
        address.contains(QLatin1String("://")) ? address : QStringLiteral("http://") + address);
    // A text that gives no host means a direct connection, not a proxy without a host.
    if (!url.isValid() || url.host().isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    // Port 80 is used when the address gives none.
    return QNetworkProxy(QNetworkProxy::HttpProxy, url.host(), static_cast<quint16>(url.port(80)));
}

QString EngineSettingsLayer::offlinePage(const QUrl &address, const QString &message)
{
    // Both the address and the message are HTML-escaped; the address is both the title and the
    // last paragraph.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                          "</head><body style=\"font-family:sans-serif;margin:2em\">"
                          "<h3>%2</h3><p>%3</p></body></html>")
        .arg(address.toString().toHtmlEscaped(), message.toHtmlEscaped(),
             address.toString().toHtmlEscaped());
}

QString EngineSettingsLayer::text(const QString &english) const
{
    return m_lookup ? m_lookup(english) : english;
}

void EngineSettingsLayer::apply(const EngineSettings &settings, Refresh refresh)
{
    // Both comparisons use the old m_settings, so they must come before it is overwritten. The
    // first apply always counts as a proxy change.
    const bool proxyChanged = !m_applied || proxyFor(settings) != proxyFor(m_settings);
    const bool animationsChanged = settings.animations != m_settings.animations;
    m_applied = true;
    m_settings = settings;
    QNetworkProxy::setApplicationProxy(proxyFor(settings));
    m_filter->setOffline(settings.offline);
    m_filter->setMediaBlocked(!settings.videos);
    m_profile->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, settings.images);

    QWebEngineScriptCollection *scripts = m_profile->scripts();
    // Removing every script of that name first leaves at most one animation script in the profile.
    for (const QWebEngineScript &old : scripts->find(kStillScriptName))
        scripts->remove(old);
    if (!settings.animations) {
        QWebEngineScript still;
        still.setName(kStillScriptName);
        // Runs in the application world, apart from the page's own scripts, and in every frame,
        // once the document is ready.
        still.setInjectionPoint(QWebEngineScript::DocumentReady);
        still.setWorldId(QWebEngineScript::ApplicationWorld);
        still.setRunsOnSubFrames(true);
        still.setSourceCode(styleScript(true));
        scripts->insert(still);
    }

    // QPointer becomes null when a page is deleted, so this drops pages destroyed since the last
    // apply.
    m_pages.removeIf([](const QPointer<QWebEnginePage> &page) { return page.isNull(); });
    for (const QPointer<QWebEnginePage> &page : std::as_const(m_pages)) {
        // Going online clears the marker. showsOfflinePage then answers false, and a later offline
        // failure of the same address gets the offline page again.
        if (!settings.offline)
            page->setProperty(kOfflineShownProperty, QVariant());
        page->setAudioMuted(!settings.sounds);
        // Pages already shown stop or move again at once; later ones follow the profile's script.
        if (animationsChanged)
            page->runJavaScript(styleScript(!settings.animations),
                                QWebEngineScript::ApplicationWorld);
    }

    // The hidden request happens only when asked for and only when the effective proxy changed.
    if (refresh == Refresh::Page && proxyChanged)
        startRefreshRequest();
}

void EngineSettingsLayer::adopt(QWebEnginePage *page)
{
    // A page already held is skipped, so its loadFinished connection is made only once.
    if (!page || m_pages.contains(page))
        return;
    m_pages.append(page);
    connect(page, &QWebEnginePage::loadFinished, this,
            [this, page](bool ok) { handleLoadFinished(page, ok); });
    applyToPage(page);
}

void EngineSettingsLayer::applyToPage(QWebEnginePage *page)
{
    // A new page has nothing shown yet: the profile's script stills what it loads.
    page->setAudioMuted(!m_settings.sounds);
}

void EngineSettingsLayer::handleLoadFinished(QWebEnginePage *page, bool ok)
{
    const QUrl requested = page->requestedUrl();
    // Acts only on a failed load of a network address while offline.
    if (ok || !m_settings.offline || !EngineRequestFilter::goesToNetwork(requested))
        return;
    // Once per refused address: the page shown in its place must not loop.
    if (page->property(kOfflineShownProperty).toUrl() == requested)
        return;
    page->setProperty(kOfflineShownProperty, requested);
    // The refused address is given as the base URL, so relative links in the page resolve against
    // it.
    page->setHtml(
        offlinePage(requested,
                    text(QStringLiteral("You are working offline: this page was not loaded."))),
        requested);
}

bool EngineSettingsLayer::showsOfflinePage(const QWebEnginePage *page)
{
    // A null page gives an invalid URL, and the && stops before page is used.
    const QUrl shownFor = page ? page->property(kOfflineShownProperty).toUrl() : QUrl();
    return shownFor.isValid() && shownFor == page->url();
}

void EngineSettingsLayer::startRefreshRequest()
{
    // Made once and lazily, on the same profile with no parent; the destructor deletes it.
    if (!m_refreshPage) {
        m_refreshPage = new QWebEnginePage(m_profile);
        connect(m_refreshPage, &QWebEnginePage::loadFinished, this,
                [this] { m_refreshing = false; });
    }
    m_refreshing = true;
    // Each proxy change loads the same reserved address again.
    m_refreshPage->load(kRefreshAddress);
}

void EngineSettingsLayer::clearCookies()
{
    m_profile->cookieStore()->deleteAllCookies();
}
