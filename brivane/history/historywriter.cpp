#include "brivane/history/historywriter.h"

#include "brivane/history/historyindexpage.h"
#include "brivane/history/historykeeper.h"
#include "brivane/history/historystore.h"
#include "common/privatefiles/privatefiles.h"

#include <QSaveFile>

namespace {

QString indexFile(const QString &folder)
{
    return folder + QStringLiteral("/index.html");
}

} // namespace

HistoryWriter::HistoryWriter(QString storeFile, QString folder)
    : m_storeFile(std::move(storeFile)), m_folder(std::move(folder))
{
    // Left readable to others by an earlier start.
    PrivateFiles::tighten(m_folder);
    PrivateFiles::tighten(indexFile(m_folder));
}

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
    PrivateFiles::makeFolder(m_folder);
    QSaveFile index(indexFile(m_folder));
    if (!index.open(QIODevice::WriteOnly))
        return;
    // The page lists the visited pages: for the user alone, from its first byte.
    index.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    index.write(HistoryIndexPage::build(m_store->recent(HistoryKeeper::kIndexEntries),
                                        QDateTime::currentDateTime())
                    .toUtf8());
    if (index.commit())
        Q_EMIT indexWritten();
}
