#include "platform/runtimepaths.h"

#include "common/appsettings/userfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString fromEnv(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// An XDG base folder: its variable, or its default below the home folder.
QString xdgFolder(const char *variable, const char *defaultBelowHome)
{
    const QString dir = fromEnv(variable);
    return dir.isEmpty() ? QDir::homePath() + QLatin1String(defaultBelowHome) : dir;
}

QString xdgDataHome()
{
    return xdgFolder("XDG_DATA_HOME", "/.local/share");
}

QString xdgConfigHome()
{
    return xdgFolder("XDG_CONFIG_HOME", "/.config");
}

QString xdgCacheHome()
{
    return xdgFolder("XDG_CACHE_HOME", "/.cache");
}

QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object (some unit tests) fall back on /proc.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return QFileInfo(self.symLinkTarget()).absolutePath();
}

// A folder under the shared /tmp is used only when it is a real folder (no
// link) that this user owns and nobody else may enter.
bool isPrivateFolder(const QString &folder)
{
    struct stat info
    {
    };
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & 077) == 0 || ::chmod(name.constData(), 0700) == 0;
}

} // namespace

namespace RuntimePaths {

QString programFolder()
{
    const QString home = fromEnv("BRIVANE_HOME");
    return QDir::cleanPath(home.isEmpty() ? executableFolder() : home);
}

QString writableProgramFolder()
{
    const QString folder = programFolder();
    const QFileInfo info(folder);
    if (info.isDir() && info.isWritable())
        return folder;
    return QDir::cleanPath(xdgDataHome() + QStringLiteral("/brivane"));
}

QString storeFile()
{
    const QString store = fromEnv("BRIVANE_STORE");
    if (!store.isEmpty())
        return QDir::cleanPath(store);
    return QDir::cleanPath(xdgConfigHome() + QStringLiteral("/brivane/settings.sqlite"));
}

QString appSettingsFolder()
{
    return QFileInfo(storeFile()).absolutePath();
}

QString favoritesFolder()
{
    return UserFolders::favoritesFolder();
}

QString webProfileFolder()
{
    // A test that sets BRIVANE_HOME gets its web profile inside it too.
    if (!fromEnv("BRIVANE_HOME").isEmpty() || !fromEnv("BRIVANE_STORE").isEmpty())
        return appSettingsFolder() + QStringLiteral("/profile");
    return QDir::cleanPath(xdgDataHome() + QStringLiteral("/brivane/profile"));
}

QString webCacheFolder()
{
    if (!fromEnv("BRIVANE_HOME").isEmpty() || !fromEnv("BRIVANE_STORE").isEmpty())
        return appSettingsFolder() + QStringLiteral("/cache");
    return QDir::cleanPath(xdgCacheHome() + QStringLiteral("/brivane"));
}

QString runtimeFolder()
{
    const QString runtime = fromEnv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString folder = QDir::cleanPath(runtime + QStringLiteral("/brivane"));
        if (QDir().mkpath(folder))
            return folder;
    }
    const QString fallback = QStringLiteral("/tmp/brivane-%1").arg(::geteuid());
    return isPrivateFolder(fallback) ? fallback : QString();
}

} // namespace RuntimePaths
