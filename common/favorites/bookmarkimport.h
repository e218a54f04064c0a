#pragma once
// Importing a bookmark file into the favorites folder without freezing the
// window: the file is read and written on a thread of its own while a
// progress dialog, modal to the owner, shows how many entries are done and
// offers Cancel (the entries written by then stay). run() returns when the
// import has ended; failureText() says what it could not do.

#include "common/favorites/bookmarkhtml.h"

#include <functional>

class QWidget;

namespace BookmarkImport {

using Translate = std::function<QString(const QString &)>;

BookmarkHtml::ImportResult run(QWidget *owner, const QByteArray &html, const QString &folder,
                               const Translate &translate = {});

// Names shown in a failure message; the rest are counted.
inline constexpr int kNamesShown = 10;
// Empty when nothing failed; otherwise how many entries could not be
// written, the first of their names, and where they were to go.
QString failureText(const BookmarkHtml::ImportResult &result, const QString &folder,
                    const Translate &translate = {});

} // namespace BookmarkImport
