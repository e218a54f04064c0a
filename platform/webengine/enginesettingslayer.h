#pragma once
// Applies the internet settings to the web profile and to every page made on
// it: the proxy as the application proxy, offline mode and blocked videos
// through the profile's request filter, images through the profile's
// automatic image loading, sounds by muting every page, animations by a
// style that stops CSS animations and transitions. A page whose load was
// refused while offline shows a short page of our own instead of the
// engine's error page.
//
// The engine takes up a new application proxy only after one more request;
// the Page refresh makes that request at once in a hidden page, so the
// user's next load follows the new setting. Loopback addresses never go
// through a proxy.

#include "platform/enginesettings.h"

#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>

#include <functional>

class EngineRequestFilter;
class QWebEnginePage;
class QWebEngineProfile;

class EngineSettingsLayer : public QObject, public EngineSettingsTarget
{
    Q_OBJECT
public:
    explicit EngineSettingsLayer(QWebEngineProfile *profile, QObject *parent = nullptr);
    ~EngineSettingsLayer() override;

    void apply(const EngineSettings &settings, Refresh refresh) override;
    // Follows the settings from now on (each view's page, when it is made).
    void adopt(QWebEnginePage *page);
    const EngineSettings &current() const { return m_settings; }
    // True while the hidden refresh request of a Page refresh runs.
    bool refreshing() const override { return m_refreshing; }
    // Every cookie of the profile, in memory and on disk.
    void clearCookies() override;
    void setTextLookup(std::function<QString(const QString &)> lookup)
    {
        m_lookup = std::move(lookup);
    }

    // "host:port", "host" (port 80), "http://host:port/", or the per-scheme
    // form "http=host:port;https=..." (its http part); no proxy when off or
    // without a host.
    static QNetworkProxy proxyFor(const EngineSettings &settings);
    // The page shown for a load refused while offline.
    static QString offlinePage(const QUrl &address, const QString &message);
    // Whether the page shows that page now, in place of its address.
    static bool showsOfflinePage(const QWebEnginePage *page);

private:
    void applyToPage(QWebEnginePage *page);
    void handleLoadFinished(QWebEnginePage *page, bool ok);
    void startRefreshRequest();
    QString text(const QString &english) const;

    QWebEngineProfile *m_profile;
    EngineRequestFilter *m_filter;
    EngineSettings m_settings;
    QList<QPointer<QWebEnginePage>> m_pages;
    QWebEnginePage *m_refreshPage = nullptr;
    bool m_refreshing = false;
    bool m_applied = false;
    std::function<QString(const QString &)> m_lookup;
};
