#include "platform/damageddatabase.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/stat.h>

bool DamagedDatabase::isDamage(int sqliteCode)
{
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

DamagedDatabase::DamagedDatabase(QString fileName)
    : m_fileName(std::move(fileName)), m_examined(identityOf(m_fileName))
{}

std::optional<DamagedDatabase::Identity> DamagedDatabase::identityOf(const QString &fileName)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0)
        return std::nullopt;
    return Identity{info.st_dev, info.st_ino};
}

bool DamagedDatabase::moveAside()
{
    if (!m_examined || identityOf(m_fileName) != m_examined)
        return true;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = m_fileName + QStringLiteral(".damaged-") + stamp;
    QString target = base;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal"));
         ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    // QFile::rename never replaces an existing file.
    if (!QFile::rename(m_fileName, target))
        return false;
    // The damaged file's journal belongs with it: applied to the fresh file
    // it would bring the damage back.
    for (const char *suffix : {"-wal", "-journal"}) {
        const QString journal = m_fileName + QLatin1String(suffix);
        if (QFileInfo::exists(journal) && !QFile::rename(journal, target + QLatin1String(suffix)))
            QFile::remove(journal);
    }
    QFile::remove(m_fileName + QStringLiteral("-shm"));
    m_keptAs = target;
    return true;
}
