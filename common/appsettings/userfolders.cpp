/*
 * Resolves the favorites and history folders from environment variables, falling back to folders
 * under the XDG data folder; an empty variable counts as unset, and every result is cleaned.
 */
#include "common/appsettings/userfolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString fromEnv(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

QString dataFolder()
{
    // An unset or empty XDG_DATA_HOME means ~/.local/share.
    QString data = fromEnv("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/brivane");
}

} // namespace

namespace UserFolders {

QString favoritesFolder()
{
    const QString favorites = fromEnv("BRIVANE_FAVORITES");
    if (!favorites.isEmpty())
        return QDir::cleanPath(favorites);
    return QDir::cleanPath(dataFolder() + QStringLiteral("/Favorites"));
}

QString historyFolder()
{
    const QString store = fromEnv("BRIVANE_STORE");
    if (!store.isEmpty())
        return QDir::cleanPath(QFileInfo(store).absolutePath() + QStringLiteral("/History"));
    return QDir::cleanPath(dataFolder() + QStringLiteral("/History"));
}

} // namespace UserFolders
