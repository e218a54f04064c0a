#include "brivane/history/historywriter.h"

#include "brivane/history/historyindexpage.h"
#include "brivane/history/historykeeper.h"
#include "brivane/history/historystore.h"

#include <QDir>
#include <QSaveFile>

HistoryWriter::HistoryWriter(QString storeFile, QString folder)
    : m_storeFile(std::move(storeFile)), m_folder(std::move(folder))
{}

HistoryWriter::~HistoryWriter() = default;

void HistoryWriter::add(const QList<HistoryVisit> &visits)
{
    // Opened on first use, so the connection belongs to this thread.
    if (!m_store)
        m_store = std::make_unique<HistoryStore>(m_storeFile);
    m_store->addVisits(visits);
    writeIndex();
}

void HistoryWriter::clear()
{
    if (!m_store)
        m_store = std::make_unique<HistoryStore>(m_storeFile);
    m_store->clear();
    writeIndex();
}

void HistoryWriter::writeIndex()
{
    QDir().mkpath(m_folder);
    QSaveFile index(m_folder + QStringLiteral("/index.html"));
    if (!index.open(QIODevice::WriteOnly))
        return;
    index.write(HistoryIndexPage::build(m_store->recent(HistoryKeeper::kIndexEntries),
                                        QDateTime::currentDateTime())
                    .toUtf8());
    if (index.commit())
        Q_EMIT indexWritten();
}
