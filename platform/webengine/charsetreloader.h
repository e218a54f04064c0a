#pragma once
// Shows the current page in another character encoding. The engine has no
// way to override a page's declared encoding, so the page's bytes are fetched
// again and loaded with the chosen encoding under the page's own address
// (origin and relative links are kept). The refetch carries no cookies, and
// pages over 2 MB are left as they are.

#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QWebEnginePage;

class CharsetReloader : public QObject
{
    Q_OBJECT
public:
    explicit CharsetReloader(QWebEnginePage *page);

    void reload(const QString &charset);
    // True for the navigation that reload() started (the data: address the
    // engine loads the bytes from); it is the page's own, not the user's.
    bool isOwnNavigation(const QUrl &url) const;
    // The load of the re-encoded page has ended.
    void loadEnded() { m_expectingLoad = false; }

    static bool isValidCharset(const QString &charset);

private:
    void show(const QByteArray &bytes, const QString &charset, const QUrl &url);

    QWebEnginePage *m_page;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    bool m_expectingLoad = false;
};
