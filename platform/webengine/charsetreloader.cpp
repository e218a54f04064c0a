#include "platform/webengine/charsetreloader.h"

#include "platform/webengine/hzdecoder.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace {

// QWebEnginePage::setContent refuses more than this.
constexpr qint64 kMaxBytes = 2 * 1024 * 1024;

} // namespace

CharsetReloader::CharsetReloader(QWebEnginePage *page) : QObject(page), m_page(page)
{}

bool CharsetReloader::isValidCharset(const QString &charset)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9._:-]{1,40}$"));
    return valid.match(charset).hasMatch();
}

void CharsetReloader::reload(const QString &charset)
{
    const QUrl url = m_page->url();
    if (!isValidCharset(charset) || !url.isValid())
        return;
    if (m_reply)
        m_reply->abort();

    if (url.isLocalFile()) {
        QFile file(url.toLocalFile());
        if (file.size() <= kMaxBytes && file.open(QIODevice::ReadOnly))
            show(file.readAll(), charset, url);
        return;
    }
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return;
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, m_page->profile()->httpUserAgent());
    QNetworkReply *reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, charset, url] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError && m_page->url() == url)
            show(reply->readAll(), charset, url);
    });
}

bool CharsetReloader::isOwnNavigation(const QUrl &url) const
{
    return m_expectingLoad && url.scheme() == QLatin1String("data");
}

void CharsetReloader::show(const QByteArray &bytes, const QString &charset, const QUrl &url)
{
    m_expectingLoad = true;
    if (HzDecoder::isHz(charset)) {
        m_page->setContent(HzDecoder::toGb2312(bytes), QStringLiteral("text/html;charset=gb2312"),
                           url);
        return;
    }
    m_page->setContent(bytes, QStringLiteral("text/html;charset=%1").arg(charset), url);
}
