#pragma once
// The favorites folder on first start: made with its "Links" folder and a few
// shortcuts there, so the links bar is not empty. An existing folder is
// never touched, so shortcuts the user removed do not come back.

#include <QString>

namespace FavoritesFolder {

// Makes `folder` and `folder`/`linksName` with the first shortcuts when
// `folder` does not exist yet. True when it made them.
bool createOnFirstStart(const QString &folder, const QString &linksName);

} // namespace FavoritesFolder
