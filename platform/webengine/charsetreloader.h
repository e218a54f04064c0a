#pragma once
// Shows the current page in another character encoding. The engine has no
// way to override a page's declared encoding, so the page's bytes are fetched
// again and loaded with the chosen encoding under the page's own address
// (origin and relative links are kept). The bytes are fetched from inside the
// page, through the engine's own network: its cache first, with the page's
// cookies, its proxy, and refused while working offline. Pages over 2 MB are
// left as they are.

#include <QObject>
#include <QUrl>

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
    void poll(quint64 fetch, const QString &charset, const QUrl &url, int triesLeft);
    void show(const QByteArray &bytes, const QString &charset, const QUrl &url);

    QWebEnginePage *m_page;
    // Each reload() is a new fetch; the answer of an older one is dropped.
    quint64 m_fetch = 0;
    bool m_expectingLoad = false;
};
