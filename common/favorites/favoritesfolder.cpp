/*
 * On first start only, makes the favorites folder with a links subfolder holding three shortcuts.
 * A folder already there, or a link where it would go, stops it.
 */
#include "common/favorites/favoritesfolder.h"

#include "common/favorites/internetshortcut.h"

#include <QDir>
#include <QFileInfo>

namespace FavoritesFolder {

bool createOnFirstStart(const QString &folder, const QString &linksName)
{
    // QFileInfo::exists follows links, so a dangling link counts as absent; isSymLink catches that
    // case.
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
        return false;
    const QString links = folder + QLatin1Char('/') + InternetShortcut::safeFileName(linksName);
    if (!QDir().mkpath(links))
        return false;
    const std::pair<const char *, const char *> first[] = {
        {"Debian", "https://www.debian.org/"},
        {"Qt", "https://www.qt.io/"},
        {"Wikipedia", "https://www.wikipedia.org/"},
    };
    for (const auto &[name, address] : first)
        (void)InternetShortcut::writeNew(
            InternetShortcut::freePath(links, QString::fromLatin1(name)),
            QString::fromLatin1(address));
    return true;
}

} // namespace FavoritesFolder
