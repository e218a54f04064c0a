#pragma once
// A small HTTP/1.1 server for tests on 127.0.0.1 (a free port): it serves
// pages registered by path and records every request it receives, so a test
// can check what the browser asked for - or that it asked for nothing. It
// runs on the test's own event loop: it serves while the test waits with
// QTest::qWaitFor or QSignalSpy::wait. Each answer closes its connection.
// Given a certificate and key it speaks HTTPS instead.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QUrl>

#include <memory>

class QSslCertificate;
class QSslKey;
class QTcpServer;
class QTcpSocket;

class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Page
    {
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        // Wait this long before answering at all.
        int delayMs = 0;
        // Send the first half of the body, keep the connection open this
        // long, then send the rest: the page stays loading meanwhile.
        int holdMs = 0;
        // "user:password": a request without these Basic credentials is
        // answered 401 with a WWW-Authenticate challenge for the realm.
        QByteArray basicAuth;
        QByteArray realm = "Loopback";
    };

    struct Request
    {
        QByteArray method;
        QString path;  // without the query
        QString query; // without the "?"
        // Header names in lower case.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    explicit LoopbackHttpServer(QObject *parent = nullptr);
    ~LoopbackHttpServer() override;

    bool listen();
    bool listenTls(const QSslCertificate &certificate, const QSslKey &key);
    quint16 port() const;
    // The full address of a path on this server, e.g. url("/a.html").
    QUrl url(const QString &path) const;

    void addPage(const QString &path, const Page &page);
    // A page of HTML with the usual type and status.
    void addHtml(const QString &path, const QByteArray &html);

    const QList<Request> &requests() const { return m_requests; }
    int requestCount(const QString &path) const;
    void clearRequests() { m_requests.clear(); }

Q_SIGNALS:
    void requestReceived(const QString &path);

private:
    bool startListening(std::unique_ptr<QTcpServer> server, bool tls);
    void acceptConnections();
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    Page pageFor(const Request &request) const;
    void send(QTcpSocket *socket, const Page &page, bool withBody);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QMap<QString, Page> m_pages;
    QList<Request> m_requests;
};
