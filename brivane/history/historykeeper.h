#pragma once
// Keeps the history off the user-interface thread: completed navigations are
// collected and handed in batches to a worker thread, which adds them to the
// history store and writes the history folder's index page anew. Page loads
// never wait for it. Only web and file addresses are kept, without user names
// and passwords.

#include "brivane/history/historyvisit.h"

#include <QList>
#include <QObject>
#include <QThread>
#include <QTimer>

class HistoryWriter;

class HistoryKeeper : public QObject
{
    Q_OBJECT
public:
    static constexpr int kBatchMs = 1000;
    // The index page lists this many of the newest pages.
    static constexpr int kIndexEntries = 5000;

    HistoryKeeper(QString storeFile, QString folder, QObject *parent = nullptr);
    // Writes what is still collected and waits for the worker.
    ~HistoryKeeper() override;

    void recordVisit(const QString &url, const QString &title);
    // Empties the store and the folder's page (collected visits included).
    void clear();
    // Hands the collected visits over now.
    void flush();

    static bool isKept(const QString &url);

Q_SIGNALS:
    // The worker has written the index page (for tests and the benchmark).
    void indexWritten();

private:
    QList<HistoryVisit> m_pending;
    QTimer m_batch;
    QThread m_thread;
    HistoryWriter *m_writer;
};
