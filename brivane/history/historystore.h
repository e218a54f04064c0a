#pragma once
// The history store: one SQLite file of visited pages, one row per address
// with its last title, last visit time and visit count. Visits are added in
// batches, each batch one transaction. One connection per thread: the
// recorder writes on its worker, the address bar's completion reads on the
// user-interface thread through a connection of its own (WAL lets both run).
// A file found damaged when it is opened is kept aside and a fresh history
// started, as the settings store does.

#include "brivane/history/historyvisit.h"

#include <QList>
#include <QString>

struct sqlite3;

class HistoryStore
{
public:
    explicit HistoryStore(const QString &file);
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    bool isOpen() const { return m_db != nullptr; }
    // Where a damaged history file was kept when it was opened, or empty.
    QString rescuedFileName() const { return m_rescuedFileName; }

    // Each visit counts once more for its address; its title replaces the
    // stored one unless it is empty.
    void addVisits(const QList<HistoryVisit> &visits);
    void clear();

    // Newest first, at most `limit`.
    QList<HistoryVisit> recent(int limit) const;
    // Addresses whose host and path (scheme and "www." set aside, in the
    // address and in what was typed) begin with `typed`, letter case aside:
    // most visited first, then most recent, at most `limit`.
    QStringList matching(const QString &typed, int limit) const;

    // The address without its scheme and a leading "www.", lower-cased.
    static QString matchKey(const QString &url);

private:
    // Opens the file and makes its tables; the SQLite result.
    int open(const QString &file);
    void close();
    bool exec(const char *sql) const;

    sqlite3 *m_db = nullptr;
    QString m_rescuedFileName;
};
