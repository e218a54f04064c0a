/*
 * Builds a lazily filled tree of favorites menus. Each menu carries its folder path, a top flag
 * and a filled flag as Qt properties, and its first aboutToShow fills it. Every subfolder and file
 * is appended to one table whose index, offset by kFirstId, is its command number, and choosing a
 * file's entry emits its shortcut address.
 */
#include "brivane/window/favorites/favoritesfoldermenu.h"

#include "brivane/collections/favoritesrules.h"
#include "brivane/commands/menutext.h"
#include "brivane/window/favorites/tallmenu.h"
#include "common/favorites/internetshortcut.h"

#include <QAction>
#include <QMenu>

namespace {
const char *const kFolderProperty = "favoritesFolder";
const char *const kTopProperty = "favoritesTop";
const char *const kFilledProperty = "favoritesFilled";
} // namespace

FavoritesFolderMenu::FavoritesFolderMenu(const QString &favoritesFolder, QMenu *menu)
    : QObject(menu), m_root(favoritesFolder)
{
    // The top menu is set up here; every submenu is prepared as its parent is filled.
    prepare(menu, favoritesFolder, true);
}

void FavoritesFolderMenu::prepare(QMenu *menu, const QString &folder, bool top)
{
    menu->setProperty(kFolderProperty, folder);
    menu->setProperty(kTopProperty, top);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fill(menu); });
}

int FavoritesFolderMenu::store(QMenu *menu, const QString &caption, const QString &address)
{
    m_items.push_back({menu, caption, address});
    // The number is the new item's index plus kFirstId: the first item stored gets 1000, the third
    // 1002.
    return kFirstId + static_cast<int>(m_items.size()) - 1;
}

void FavoritesFolderMenu::fill(QMenu *menu)
{
    // Later openings keep the items and numbers already handed out.
    if (menu->property(kFilledProperty).toBool())
        return;
    menu->setProperty(kFilledProperty, true);
    const QString folder = menu->property(kFolderProperty).toString();
    for (const QString &name : FavoritesRules::subfolders(folder)) {
        // A folder is stored with no address, so its number opens nothing.
        store(menu, name, QString());
        QMenu *sub = menu->addMenu(MenuText::literal(name));
        prepare(sub, folder + QLatin1Char('/') + name, false);
    }
    // The favorites folder's own files are the favorites menu's entries.
    if (!menu->property(kTopProperty).toBool()) {
        for (const QString &name : FavoritesRules::files(folder)) {
            // Drops the last four characters, as "News.url" becomes "News"; a name shorter than
            // four gives an empty caption.
            const QString caption = name.chopped(std::min<qsizetype>(4, name.size()));
            const int id =
                store(menu, caption, InternetShortcut::url(folder + QLatin1Char('/') + name));
            QAction *entry = menu->addAction(MenuText::literal(caption));
            connect(entry, &QAction::triggered, this, [this, id] { OpenFavoriteById(id); });
        }
    }
    // A folder of hundreds of shortcuts must not run off the screen either.
    TallMenu::fitToScreen(menu);
}

const FavoritesFolderMenu::Item *FavoritesFolderMenu::item(int id) const
{
    const int index = id - kFirstId;
    // Numbers below 1000 or past the last stored item give null.
    if (index < 0 || index >= itemCount())
        return nullptr;
    return &m_items[static_cast<size_t>(index)];
}

void FavoritesFolderMenu::OpenFavoriteById(int id)
{
    const Item *entry = item(id);
    if (entry && !entry->address.isEmpty())
        Q_EMIT addressChosen(entry->address);
}
