/*
 * The favorites menu and links bar are built from directory listings. QDir returns files and
 * subfolders in case-insensitive name order, and captions are derived from the file names.
 * shortcutForCaption turns a caption back into a path by listing the folder again.
 */
#include "brivane/collections/favoritesrules.h"

#include "common/favorites/internetshortcut.h"

#include <QDir>

namespace {
const QString kDots = QStringLiteral("...");
constexpr auto kOrder = QDir::Name | QDir::IgnoreCase;
} // namespace

namespace FavoritesRules {

QStringList files(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, kOrder);
}

QStringList subfolders(const QString &folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, kOrder);
}

QString menuCaption(const QString &fileName)
{
    // The length test comes first, so a long shortcut loses its ".url" only through the cut: "Very
    // long title.url" (19 characters) shows "Very long title...".
    if (fileName.size() > kCaptionLength)
        return fileName.left(kCaptionLength) + kDots;
    if (InternetShortcut::isShortcut(fileName))
        return fileName.chopped(InternetShortcut::kExtension.size());
    return fileName;
}

QString shortcutForCaption(const QString &folder, const QString &caption)
{
    const QStringList names = files(folder);
    // A shortened caption is tried as a prefix first; several shortcuts can share those 15
    // characters, and the first in listing order wins.
    if (caption.endsWith(kDots)) {
        const QString start = caption.chopped(kDots.size());
        for (const QString &name : names)
            if (InternetShortcut::isShortcut(name) && name.startsWith(start))
                return folder + QLatin1Char('/') + name;
    }
    for (const QString &name : names)
        if (InternetShortcut::isShortcut(name) &&
            name.chopped(InternetShortcut::kExtension.size()) == caption)
            return folder + QLatin1Char('/') + name;
    return QString();
}

QString linkCaption(const QString &fileName)
{
    // Chopping at most the name's own length keeps a name shorter than four characters from giving
    // a negative chop.
    return fileName.chopped(std::min<qsizetype>(4, fileName.size())).left(kLinkCaptionLength);
}

QStringList linkFiles(const QString &linksFolder)
{
    QStringList result = files(linksFolder);
    result.removeIf([](const QString &name) { return !InternetShortcut::isShortcut(name); });
    return result;
}

} // namespace FavoritesRules
