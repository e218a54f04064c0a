#include "platform/instancelock.h"

#include "platform/runtimepaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString lockFileName(const QString &storeFile, const QString &lockFolder)
{
    const QByteArray hash =
        QCryptographicHash::hash(InstanceLock::canonicalStorePath(storeFile).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return lockFolder + QStringLiteral("/instance-") + QString::fromLatin1(hash) +
           QStringLiteral(".lock");
}

} // namespace

InstanceLock::InstanceLock(const QString &storeFile)
    : InstanceLock(storeFile, RuntimePaths::runtimeFolder())
{}

InstanceLock::InstanceLock(const QString &storeFile, const QString &lockFolder)
    : m_lockFile(lockFolder.isEmpty() ? QString() : lockFileName(storeFile, lockFolder))
{}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases the lock
}

QString InstanceLock::canonicalStorePath(const QString &storeFile)
{
    const QFileInfo info(storeFile);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // Not made yet: resolve the deepest folder that exists and keep the rest.
    QString rest = info.fileName();
    QFileInfo folder(info.absolutePath());
    while (folder.canonicalFilePath().isEmpty() && !folder.isRoot()) {
        rest = folder.fileName() + QLatin1Char('/') + rest;
        folder = QFileInfo(folder.absolutePath());
    }
    return QDir::cleanPath(folder.canonicalFilePath() + QLatin1Char('/') + rest);
}

bool InstanceLock::tryLock()
{
    if (m_fd >= 0 || m_lockFile.isEmpty())
        return true;
    // Close-on-exec: the web engine's helper processes must not inherit the
    // lock and keep it alive after this process has ended.
    const int fd =
        ::open(QFile::encodeName(m_lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return true; // cannot tell: better to run than to refuse to start
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}
