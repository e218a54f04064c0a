#pragma once
// The user's folders that both the browser and its side bar read: the
// favorites folder and the history folder the browser generates its history
// pages into. Each has its rule here once.
//   favorites: BRIVANE_FAVORITES, else $XDG_DATA_HOME/brivane/Favorites
//   history:   beside the store when BRIVANE_STORE is set, else
//              $XDG_DATA_HOME/brivane/History

#include <QString>

namespace UserFolders {

QString favoritesFolder();
QString historyFolder();

} // namespace UserFolders
