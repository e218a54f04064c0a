#pragma once
// The "&Favorites Folder" submenu: the favorites folder's subfolders as a
// tree of menus, each with its own subfolders first and then its files, both
// by name. Every item gets a command number from 1000 up and an entry in a
// table (menu, caption, address); a chosen item with an address raises
// addressChosen.
//
// A folder is read when its menu is first opened, not at start: the order
// and the captions are the same, and a large favorites tree costs nothing
// until it is looked at. Numbers are handed out in the order menus are read.

#include <QObject>
#include <QString>

#include <vector>

class QMenu;

class FavoritesFolderMenu : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFirstId = 1000;

    struct Item
    {
        QMenu *menu = nullptr;
        QString caption;
        QString address; // empty for a folder
    };

    // Turns `menu` (the "Folder" entry's submenu) into the tree's top menu.
    FavoritesFolderMenu(const QString &favoritesFolder, QMenu *menu);

    // The table entry of a command number, or null.
    const Item *item(int id) const;
    int itemCount() const { return static_cast<int>(m_items.size()); }
    // Reads the folder of `menu` into it, once.
    void fill(QMenu *menu);
    void OpenFavoriteById(int id);

Q_SIGNALS:
    void addressChosen(const QString &address);

private:
    void prepare(QMenu *menu, const QString &folder, bool top);
    int store(QMenu *menu, const QString &caption, const QString &address);

    QString m_root;
    std::vector<Item> m_items;
};
