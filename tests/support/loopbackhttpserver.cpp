/*
 * Serves registered pages over plain TCP, or over TLS, on a loopback port chosen by the system.
 * Accepted sockets become children of the server. Incoming bytes are buffered in a property on
 * each socket until parseRequest sees a whole request, which is then recorded, announced with
 * requestReceived and answered. pageFor picks the scripted page, a 404 or a 401 challenge. send
 * writes the head and the body, optionally after a delay or with the body split around a hold, and
 * then closes the connection.
 */
#include "tests/support/loopbackhttpserver.h"

#include <QHostAddress>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

// The name of the socket property that holds bytes received before a request is complete.
const char *const kBufferProperty = "loopbackBuffer";

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    default:
        // Codes not listed get "Server Error" from 500 up and the generic "Status" below that,
        // e.g. 418 gives "Status".
        return status >= 500 ? "Server Error" : "Status";
    }
}

// Parses one complete request at the start of buffer; returns its length in
// bytes, or 0 while the request is incomplete.
qsizetype parseRequest(const QByteArray &buffer, LoopbackHttpServer::Request *request)
{
    // The headers end at the first blank line; until it arrives, nothing is parsed.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return 0;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // "GET /a?x=1 HTTP/1.1" gives method GET, path /a and query x=1; any part that is missing
    // becomes empty.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request->method = requestLine.value(0);
    const QByteArray target = requestLine.value(1);
    const qsizetype queryStart = target.indexOf('?');
    request->path = QString::fromUtf8(queryStart < 0 ? target : target.left(queryStart));
    request->query = queryStart < 0 ? QString() : QString::fromUtf8(target.mid(queryStart + 1));
    request->headers.clear();
    // Header lines are split on '\n' and keep their '\r', which trimmed() removes. Lines without a
    // colon, or starting with one, are ignored, and a repeated name keeps its last value.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request->headers.insert(lines[i].left(colon).trimmed().toLower(),
                                    lines[i].mid(colon + 1).trimmed());
    }
    // A missing or unparsable Content-Length gives 0, which means no body.
    const qsizetype bodyLength = request->headers.value("content-length").toLongLong();
    // For example, 100 header bytes, the 4-byte separator and a Content-Length of 10 need 114
    // buffered bytes before the request is whole.
    const qsizetype total = headerEnd + 4 + bodyLength;
    if (buffer.size() < total)
        return 0;
    request->body = buffer.mid(headerEnd + 4, bodyLength);
    return total;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : QObject(parent)
{}

LoopbackHttpServer::~LoopbackHttpServer() = default;

bool LoopbackHttpServer::listen()
{
    // Port 0 lets the system pick a free port, which port() reads back.
    return startListening(std::make_unique<QTcpServer>(), false);
}

bool LoopbackHttpServer::listenTls(const QSslCertificate &certificate, const QSslKey &key)
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // Clients are not asked for certificates.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    return startListening(std::move(server), true);
}

bool LoopbackHttpServer::startListening(std::unique_ptr<QTcpServer> server, bool tls)
{
    // Replaces any earlier server. The slot is connected before listen, so no connection that
    // arrives is missed.
    m_server = std::move(server);
    m_tls = tls;
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &LoopbackHttpServer::acceptConnections);
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 LoopbackHttpServer::port() const
{
    // Returns 0 before any listen call.
    return m_server ? m_server->serverPort() : 0;
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(port())
                    .arg(path));
}

void LoopbackHttpServer::addPage(const QString &path, const Page &page)
{
    // Registering a page again for the same path replaces the earlier one.
    m_pages.insert(path, page);
}

void LoopbackHttpServer::addHtml(const QString &path, const QByteArray &html)
{
    Page page;
    page.body = html;
    addPage(path, page);
}

int LoopbackHttpServer::requestCount(const QString &path) const
{
    // Counts exact path matches. The query is not part of the path, so "/a?x=1" counts under "/a".
    return static_cast<int>(std::count_if(m_requests.begin(), m_requests.end(),
                                          [&](const Request &r) { return r.path == path; }));
}

void LoopbackHttpServer::acceptConnections()
{
    // Takes every waiting connection; each socket becomes a child of the server, so it goes when
    // the server does.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // A closed connection deletes its socket on a later event-loop turn.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes may already be waiting before readyRead is connected, and reading them now keeps
        // them from being stuck until the next readyRead.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void LoopbackHttpServer::readFrom(QTcpSocket *socket)
{
    // Earlier partial bytes are joined with the new ones, so a request that arrives over several
    // reads is parsed as a whole.
    QByteArray buffer = socket->property(kBufferProperty).toByteArray() + socket->readAll();
    Request request;
    const qsizetype used = parseRequest(buffer, &request);
    if (used == 0) {
        socket->setProperty(kBufferProperty, buffer);
        return;
    }
    // One request per connection: the answer closes it.
    socket->setProperty(kBufferProperty, QByteArray());
    // After the first whole request, later bytes on this connection are no longer read.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    m_requests.append(request);
    // The request is recorded and signalled before it is answered, so a test waiting on
    // requestReceived sees it even when the answer is delayed.
    emit requestReceived(request.path);
    answer(socket, request);
}

void LoopbackHttpServer::answer(QTcpSocket *socket, const Request &request)
{
    const Page page = pageFor(request);
    // HEAD answers carry the full head, including Content-Length, but no body.
    const bool withBody = request.method != "HEAD";
    if (page.delayMs <= 0) {
        send(socket, page, withBody);
        return;
    }
    // The socket may close and be deleted during the delay; the QPointer then turns null and the
    // answer is dropped.
    QPointer<QTcpSocket> target(socket);
    QTimer::singleShot(page.delayMs, this, [this, target, page, withBody] {
        if (target)
            send(target, page, withBody);
    });
}

LoopbackHttpServer::Page LoopbackHttpServer::pageFor(const Request &request) const
{
    const auto it = m_pages.constFind(request.path);
    if (it == m_pages.constEnd()) {
        Page missing;
        missing.status = 404;
        missing.contentType = "text/plain";
        missing.body = "Not found";
        return missing;
    }
    // Pages without basicAuth are open to all. Otherwise the Authorization header must equal
    // "Basic " followed by the base64 of "user:password", byte for byte.
    if (it->basicAuth.isEmpty() ||
        request.headers.value("authorization") == "Basic " + it->basicAuth.toBase64())
        return *it;
    Page challenge;
    challenge.status = 401;
    // The challenge keeps the default HTML content type and names the page's realm.
    challenge.headers.append({"WWW-Authenticate", "Basic realm=\"" + it->realm + "\""});
    challenge.body = "<html><head><title>Unauthorized</title></head><body>No entry</body></html>";
    return challenge;
}

void LoopbackHttpServer::send(QTcpSocket *socket, const Page &page, bool withBody)
{
    // For example, status 404 gives "HTTP/1.1 404 Not Found".
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(page.status) + ' ' + reasonPhrase(page.status) + "\r\n";
    head += "Content-Type: " + page.contentType + "\r\n";
    // Content-Length is always the full body size, even for HEAD or a held body.
    head += "Content-Length: " + QByteArray::number(page.body.size()) + "\r\n";
    // no-store forbids caching the answer, and "Connection: close" matches closing after one
    // request.
    head += "Cache-Control: no-store\r\nConnection: close\r\n";
    // Extra headers follow the fixed ones, so a duplicated name appears twice.
    for (const auto &header : page.headers)
        head += header.first + ": " + header.second + "\r\n";
    head += "\r\n";
    socket->write(head);
    if (!withBody) {
        // disconnectFromHost closes only once the queued data is written.
        socket->disconnectFromHost();
        return;
    }
    if (page.holdMs <= 0) {
        socket->write(page.body);
        socket->disconnectFromHost();
        return;
    }
    // For example, a 9-byte body sends 4 bytes now and 5 after holdMs. Content-Length announced
    // all 9, so the client keeps waiting for the rest.
    const qsizetype half = page.body.size() / 2;
    socket->write(page.body.left(half));
    QPointer<QTcpSocket> target(socket);
    const QByteArray rest = page.body.mid(half);
    QTimer::singleShot(page.holdMs, this, [target, rest] {
        // The connection may have gone away during the hold.
        if (!target)
            return;
        target->write(rest);
        target->disconnectFromHost();
    });
}
