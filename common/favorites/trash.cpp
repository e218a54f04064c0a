#include "common/favorites/trash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace Trash {

QString homeTrash()
{
    QString data = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/Trash");
}

bool moveToTrash(const QString &path)
{
    const QFileInfo source(path);
    if (path.isEmpty() || (!source.exists() && !source.isSymLink()))
        return false;
    const QString trash = homeTrash();
    const QString files = trash + QStringLiteral("/files");
    const QString info = trash + QStringLiteral("/info");
    if (!QDir().mkpath(files) || !QDir().mkpath(info))
        return false;

    const QString absolute = source.absoluteFilePath();
    const QByteArray record =
        "[Trash Info]\nPath=" + QUrl::toPercentEncoding(absolute, "/") +
        "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + "\n";
    const QString baseName = source.fileName();
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? baseName : baseName + QStringLiteral(".%1").arg(n);
        // The info file is made first and exclusively: it reserves the name.
        QFile infoFile(info + QLatin1Char('/') + name + QStringLiteral(".trashinfo"));
        if (!infoFile.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        const QString target = files + QLatin1Char('/') + name;
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            infoFile.close();
            infoFile.remove();
            continue;
        }
        const bool written = infoFile.write(record) == record.size();
        infoFile.close();
        if (written && QFile::rename(absolute, target))
            return true;
        // QFile::rename copies across file systems for files, but not for
        // folders; a failed move leaves nothing behind in the trash.
        infoFile.remove();
        return false;
    }
    return false;
}

} // namespace Trash
