#include "common/favorites/trash.h"

#include "common/favorites/internetshortcut.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <unistd.h>

namespace {

// Copies a file, a symbolic link (as a link) or a folder with everything
// in it; false at the first thing that cannot be copied.
bool copyTree(const QString &from, const QString &to)
{
    const QFileInfo info(from);
    if (info.isSymLink()) {
        QByteArray target(4096, '\0');
        const ssize_t size =
            ::readlink(QFile::encodeName(from).constData(), target.data(), target.size());
        if (size < 0 || size >= target.size())
            return false;
        target.resize(size);
        return ::symlink(target.constData(), QFile::encodeName(to).constData()) == 0;
    }
    if (!info.isDir())
        return QFile::copy(from, to);
    if (!QDir().mkdir(to))
        return false;
    const QStringList names =
        QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        if (!copyTree(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name))
            return false;
    QFile::setPermissions(to, info.permissions());
    return true;
}

enum class Moved { Yes, No, CopiedOnly };

// A rename where it can be one; across file systems QFile::rename copies a
// file itself, and a folder is copied here and then removed.
Moved moveAcross(const QString &from, const QString &to)
{
    if (QFile::rename(from, to))
        return Moved::Yes;
    const QFileInfo info(from);
    if (!info.isDir() || info.isSymLink())
        return Moved::No;
    if (!copyTree(from, to)) {
        QDir(to).removeRecursively();
        return Moved::No;
    }
    return QDir(from).removeRecursively() ? Moved::Yes : Moved::CopiedOnly;
}

// Room in a file name for ".trashinfo" and a number.
constexpr int kTrashNameBytes = 255 - 10 - 6;

} // namespace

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
    // The name in the trash needs room for the info file's extension; the
    // info file records the whole original path.
    const QString baseName = InternetShortcut::fitBytes(source.fileName(), kTrashNameBytes);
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
        const Moved moved = written ? moveAcross(absolute, target) : Moved::No;
        // A failed move leaves nothing behind in the trash.
        if (moved == Moved::No)
            infoFile.remove();
        return moved == Moved::Yes;
    }
    return false;
}

} // namespace Trash
