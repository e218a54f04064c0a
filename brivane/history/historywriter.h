#pragma once
// The history keeper's worker: lives on the keeper's thread, owns the
// writing connection to the history store, and writes the index page
// (index.html in the history folder) after every change.

#include "brivane/history/historyvisit.h"

#include <QObject>

#include <memory>

class HistoryStore;

class HistoryWriter : public QObject
{
    Q_OBJECT
public:
    HistoryWriter(QString storeFile, QString folder);
    ~HistoryWriter() override;

    void add(const QList<HistoryVisit> &visits);
    void clear();

Q_SIGNALS:
    void indexWritten();

private:
    void writeIndex();

    QString m_storeFile;
    QString m_folder;
    std::unique_ptr<HistoryStore> m_store;
};
