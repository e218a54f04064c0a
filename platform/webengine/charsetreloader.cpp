/*
 * Re-shows the page's address in a chosen encoding. Local files are read directly; http and https
 * pages are fetched again by a script in the page, which leaves base64 bytes in a window variable
 * that poll() reads back on a timer. Each reload() raises a fetch counter, so a late answer to an
 * older request, or one that arrives after the page has moved, is dropped. show() hands the bytes
 * to setContent under the original address and marks the next data: navigation as the reloader's
 * own until loadEnded() clears the mark.
 */
#include "platform/webengine/charsetreloader.h"

#include "platform/webengine/charsetspelling.h"
#include "platform/webengine/hzdecoder.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace {

// QWebEnginePage::setContent refuses more than this.
constexpr qint64 kMaxBytes = 2 * 1024 * 1024;
// How often and how long the page is asked for the fetched bytes.
constexpr int kPollMs = 50;
// 600 tries at 50 ms: the page is asked for about 30 seconds, after which polling stops without a
// word.
constexpr int kPollTries = 600;

} // namespace

CharsetReloader::CharsetReloader(QWebEnginePage *page) : QObject(page), m_page(page)
{}

bool CharsetReloader::isValidCharset(const QString &charset)
{
    // The charset is spliced into a content type in show(), so only 1 to 40 letters, digits and ".
    // _ : -" are let through; no ';', space or quote gets in.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9._:-]{1,40}$"));
    return valid.match(charset).hasMatch();
}

void CharsetReloader::reload(const QString &charset)
{
    const QUrl url = m_page->url();
    if (!isValidCharset(charset) || !url.isValid())
        return;
    // The counter goes up for local files too, so any poll still running for an earlier fetch
    // stops.
    const quint64 fetch = ++m_fetch;
    if (url.isLocalFile()) {
        QFile file(url.toLocalFile());
        // A missing file has size 0 and then fails to open, so nothing is shown.
        if (file.size() <= kMaxBytes && file.open(QIODevice::ReadOnly))
            show(file.readAll(), charset, url);
        return;
    }
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return;
    // The engine does not wait for a script's promise: the fetch leaves its
    // answer in the program's own world of the page, and is asked for it.
    m_page->runJavaScript(QStringLiteral(R"JS(
(function () {
  const answer = (value) => { window.__brivaneRawPage = value; };
  answer({state: 'busy'});
  fetch(location.href, {credentials: 'include', cache: 'force-cache'})
    .then((reply) => reply.ok ? reply.arrayBuffer() : Promise.reject(reply.status))
    .then((buffer) => {
      const bytes = new Uint8Array(buffer);
      if (bytes.length > %1) throw 'too big';
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      answer({state: 'done', bytes: btoa(text)});
    })
    .catch(() => answer({state: 'failed'}));
})();
)JS")
                              .arg(kMaxBytes),
                          QWebEngineScript::ApplicationWorld);
    // The script's result is not awaited: polling starts at once, and the first polls usually find
    // 'busy'.
    poll(fetch, charset, url, kPollTries);
}

void CharsetReloader::poll(quint64 fetch, const QString &charset, const QUrl &url, int triesLeft)
{
    QPointer<CharsetReloader> self(this);
    m_page->runJavaScript(
        QStringLiteral(R"JS(
(function () {
  const found = window.__brivaneRawPage;
  if (!found || found.state === 'busy') return '';
  delete window.__brivaneRawPage;
  return found.state === 'done' ? found.bytes : '-';
})();
)JS"),
        QWebEngineScript::ApplicationWorld,
        [self, fetch, charset, url, triesLeft](const QVariant &result) {
            // Dropped when the reloader is gone, a newer reload() has started, or the page now
            // shows another address.
            if (!self || fetch != self->m_fetch || self->m_page->url() != url)
                return;
            const QString answer = result.toString();
            // "-" is the script's mark for a failed fetch (HTTP error, too big, network error);
            // there is no retry.
            if (answer == QLatin1String("-"))
                return;
            if (!answer.isEmpty()) {
                self->show(QByteArray::fromBase64(answer.toLatin1()), charset, url);
                return;
            }
            // Empty means still busy or not started; with kPollTries 600 the page is asked at most
            // 601 times.
            if (triesLeft > 0)
                QTimer::singleShot(kPollMs, self, [self, fetch, charset, url, triesLeft] {
                    if (self)
                        self->poll(fetch, charset, url, triesLeft - 1);
                });
        });
}

bool CharsetReloader::isOwnNavigation(const QUrl &url) const
{
    return m_expectingLoad && url.scheme() == QLatin1String("data");
}

void CharsetReloader::show(const QByteArray &bytes, const QString &charset, const QUrl &url)
{
    m_expectingLoad = true;
    // HZ bytes are converted to GB2312 first, because the engine is told they are gb2312.
    if (HzDecoder::isHz(charset)) {
        m_page->setContent(HzDecoder::toGb2312(bytes), QStringLiteral("text/html;charset=gb2312"),
                           url);
        return;
    }
    m_page->setContent(
        bytes, QStringLiteral("text/html;charset=%1").arg(CharsetSpelling::engineLabel(charset)),
        url);
}
