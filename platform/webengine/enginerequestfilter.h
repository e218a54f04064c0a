#pragma once
// The profile's request interceptor for the internet settings: while offline
// it refuses every request that would go to the network (http, https, ws,
// wss, ftp), and with videos off every media request. Pages, files and the
// program's own schemes still load.

#include <QWebEngineUrlRequestInterceptor>

#include <atomic>

class EngineRequestFilter : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    explicit EngineRequestFilter(QObject *parent = nullptr);

    void setOffline(bool offline) { m_offline = offline; }
    void setMediaBlocked(bool blocked) { m_mediaBlocked = blocked; }
    bool offline() const { return m_offline; }

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

    static bool goesToNetwork(const QUrl &url);

private:
    std::atomic<bool> m_offline{false};
    std::atomic<bool> m_mediaBlocked{false};
};
