/*
 * Collects visits on the owner's thread and hands them to a HistoryWriter moved onto a worker
 * thread, which deletes the writer when it finishes. A single-shot timer starts with the first
 * visit after each hand-over. flush posts a copy of the collected list to the worker as a queued
 * call and then empties the list.
 */
#include "brivane/history/historykeeper.h"

#include "brivane/history/historywriter.h"
#include "platform/addresscredentials.h"

#include <QUrl>

HistoryKeeper::HistoryKeeper(QString storeFile, QString folder, QObject *parent)
    : QObject(parent), m_writer(new HistoryWriter(std::move(storeFile), std::move(folder)))
{
    m_writer->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_writer, &QObject::deleteLater);
    connect(m_writer, &HistoryWriter::indexWritten, this, &HistoryKeeper::indexWritten);
    m_thread.start(QThread::LowPriority);
    m_batch.setSingleShot(true);
    m_batch.setInterval(kBatchMs);
    connect(&m_batch, &QTimer::timeout, this, &HistoryKeeper::flush);
}

HistoryKeeper::~HistoryKeeper()
{
    // Flushing first posts the last visits before the thread is told to quit. wait then blocks
    // until the thread has ended.
    flush();
    m_thread.quit();
    m_thread.wait();
}

bool HistoryKeeper::isKept(const QString &url)
{
    const QString scheme = QUrl(url).scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp") || scheme == QLatin1String("file");
}

void HistoryKeeper::recordVisit(const QString &url, const QString &title)
{
    if (!isKept(url))
        return;
    m_pending.append({AddressCredentials::stripped(url), title, QDateTime::currentDateTime(), 1});
    // Later visits do not restart the timer: visits at 0 and 700 ms are handed over together at
    // 1000 ms.
    if (!m_batch.isActive())
        m_batch.start();
}

void HistoryKeeper::flush()
{
    m_batch.stop();
    if (m_pending.isEmpty())
        return;
    QMetaObject::invokeMethod(m_writer,
                              [writer = m_writer, visits = m_pending] { writer->add(visits); });
    m_pending.clear();
}

void HistoryKeeper::clear()
{
    m_batch.stop();
    m_pending.clear();
    // Queued behind any batch posted earlier, so visits already handed over are cleared too.
    QMetaObject::invokeMethod(m_writer, [writer = m_writer] { writer->clear(); });
}
