#include "platform/runtimepaths.h"

#include "common/appsettings/userfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

} // namespace RuntimePaths
