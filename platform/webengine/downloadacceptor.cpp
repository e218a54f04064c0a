/*
 * Accepts the downloads of one profile. handleDownload skips saved pages and downloads already
 * past the requested state, lets DownloadGate refuse repeats from a page, picks a path (a fixed
 * folder or a save dialog run synchronously), accepts, and then track() adds the download to the
 * panel and keeps it in m_accepted. Item widgets are refreshed from snapshots built on each
 * progress or state change, and a cancel in the panel goes back to the request.
 * downloadsInProgress and endDownloads walk m_accepted through guarded pointers, skipping requests
 * the engine has already deleted.
 */
#include "platform/webengine/downloadacceptor.h"

#include "platform/webengine/downloadgate.h"
#include "platform/webengine/downloaditemwidget.h"
#include "platform/webengine/downloadspanel.h"
#include "platform/webengine/savedialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <utility>

namespace {

// Copies the request's progress and maps the engine's five states onto four phases; only an
// interrupted download carries a failure text.
DownloadSnapshot snapshotOf(const QWebEngineDownloadRequest &download, const QString &path)
{
    DownloadSnapshot snapshot;
    snapshot.path = path;
    snapshot.receivedBytes = download.receivedBytes();
    snapshot.totalBytes = download.totalBytes();
    switch (download.state()) {
    case QWebEngineDownloadRequest::DownloadCompleted:
        snapshot.phase = DownloadSnapshot::Phase::Completed;
        break;
    case QWebEngineDownloadRequest::DownloadCancelled:
        snapshot.phase = DownloadSnapshot::Phase::Cancelled;
        break;
    case QWebEngineDownloadRequest::DownloadInterrupted:
        snapshot.phase = DownloadSnapshot::Phase::Failed;
        snapshot.failure = download.interruptReasonString();
        break;
    case QWebEngineDownloadRequest::DownloadRequested:
    case QWebEngineDownloadRequest::DownloadInProgress:
        snapshot.phase = DownloadSnapshot::Phase::InProgress;
        break;
    }
    return snapshot;
}

// The window of the view whose page started the download, if there is one.
QWidget *windowOf(const QWebEngineDownloadRequest &download)
{
    // Without a page, or a view for it, the dialog gets a null parent.
    QWebEngineView *view = download.page() ? QWebEngineView::forPage(download.page()) : nullptr;
    return view ? view->window() : nullptr;
}

} // namespace

DownloadAcceptor::DownloadAcceptor(QWebEngineProfile *profile)
    : QObject(profile), m_gate(new DownloadGate(this)),
      m_location(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
{
    // The save dialog is the default asker; setSaveAsker replaces it.
    m_ask = [this](QWidget *parent, const QString &proposedPath) {
        return askWithDialog(parent, proposedPath);
    };
    connect(profile, &QWebEngineProfile::downloadRequested, this,
            &DownloadAcceptor::handleDownload);
}

DownloadAcceptor::~DownloadAcceptor() = default;

DownloadsPanel *DownloadAcceptor::panel()
{
    // The panel takes m_texts as they are at its first use.
    if (!m_panel)
        m_panel = std::make_unique<DownloadsPanel>(m_texts);
    return m_panel.get();
}

int DownloadAcceptor::downloadsInProgress() const
{
    int running = 0;
    for (const QPointer<QWebEngineDownloadRequest> &download : m_accepted)
        if (download && !download->isFinished())
            ++running;
    return running;
}

void DownloadAcceptor::endDownloads()
{
    // The list is emptied before the loop, so downloadsInProgress() returns 0 afterwards, and the
    // loop walks the detached old list.
    for (const QPointer<QWebEngineDownloadRequest> &download : std::exchange(m_accepted, {}))
        if (download && !download->isFinished())
            download->cancel();
    if (m_panel)
        m_panel->close();
}

void DownloadAcceptor::handleDownload(QWebEngineDownloadRequest *download)
{
    // Only requests still in the requested state are handled; saved pages arrive already accepted.
    if (download->isSavePageDownload() ||
        download->state() != QWebEngineDownloadRequest::DownloadRequested)
        return;
    // A page that starts downloads by itself asks once, not once for each.
    if (!m_gate->take(download->page())) {
        // A request refused by the gate is cancelled at once, with no dialog.
        download->cancel();
        return;
    }
    // The engine cancels a download that is not accepted before this
    // handler returns, so the dialog runs right here.
    const QString path = choosePath(download);
    // An empty path means the user cancelled the dialog.
    if (path.isEmpty()) {
        download->cancel();
        return;
    }
    const QFileInfo target(path);
    // The target folder is created when missing, before the engine is pointed at it.
    QDir().mkpath(target.absolutePath());
    download->setDownloadDirectory(target.absolutePath());
    download->setDownloadFileName(target.fileName());
    download->accept();
    track(download, target.absoluteFilePath());
    Q_EMIT downloadStarted(target.absoluteFilePath());
}

QString DownloadAcceptor::choosePath(QWebEngineDownloadRequest *download)
{
    const QString suggested = download->suggestedFileName();
    // A fixed path skips the dialog and is not passed to remember().
    if (const std::optional<QString> fixed = m_location.fixedPath(suggested))
        return *fixed;
    const QString chosen = m_ask(windowOf(*download), m_location.proposedPath(suggested));
    // The answer is handed to the location before it is returned, whether or not the user chose a
    // path.
    m_location.remember(chosen);
    return chosen;
}

void DownloadAcceptor::track(QWebEngineDownloadRequest *download, const QString &path)
{
    // Requests the engine has deleted are pruned first, so the list holds only live requests and
    // the new one.
    m_accepted.removeIf([](const QPointer<QWebEngineDownloadRequest> &each) { return !each; });
    m_accepted.append(download);
    DownloadItemWidget *item = panel()->addItem(snapshotOf(*download, path));
    const QPointer<QWebEngineDownloadRequest> request(download);
    // The refresh checks the guarded request, and each connection uses the item as its context, so
    // it ends with the item.
    const auto refresh = [item, request, path] {
        if (request)
            item->setSnapshot(snapshotOf(*request, path));
    };
    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, item, refresh);
    connect(download, &QWebEngineDownloadRequest::totalBytesChanged, item, refresh);
    connect(download, &QWebEngineDownloadRequest::stateChanged, item, refresh);
    // The panel's cancel button cancels the request; the connection ends with either object.
    connect(item, &DownloadItemWidget::cancelRequested, download,
            &QWebEngineDownloadRequest::cancel);
}

QString DownloadAcceptor::askWithDialog(QWidget *parent, const QString &proposedPath) const
{
    // Only the dialog's title goes through the active language.
    return SaveDialog::ask(parent, m_texts.LangText(QStringLiteral("Save As")), proposedPath);
}
