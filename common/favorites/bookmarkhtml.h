#pragma once
// The bookmark HTML file that every current browser imports and exports
// ("NETSCAPE-Bookmark-file-1"): folders as <DT><H3> followed by a <DL> of
// their entries, bookmarks as <DT><A HREF="...">. The reader is tolerant: tag
// names in any case, attributes in any order, unknown tags (HR, DD, P, META)
// passed over, entities decoded, a missing </DL> closed at the end.
//
// The favorites folder maps onto it one to one: a folder is a folder, a
// shortcut file a bookmark named by its file name without ".url".

#include <QByteArray>
#include <QString>

#include <vector>

struct BookmarkNode
{
    QString title;
    QString url; // empty for a folder
    bool folder = false;
    std::vector<BookmarkNode> children;

    bool operator==(const BookmarkNode &) const = default;
};

namespace BookmarkHtml {

// Folders nested deeper than this are read into the deepest allowed one.
inline constexpr int kMaxDepth = 64;

// The tree of a bookmark file; the root is an unnamed folder.
BookmarkNode parse(const QByteArray &html);
QByteArray write(const BookmarkNode &root);

// The favorites tree below `folder`: subfolders first, then the shortcut
// files, each by name without regard to case. Hidden entries, other files
// and links to folders are left out.
BookmarkNode readFolder(const QString &folder);

struct ImportResult
{
    int shortcuts = 0;
    int folders = 0;
    int failed = 0;
};
// Writes the tree's children into `folder`. A folder of the same name is
// used as it is; a shortcut or folder whose name is taken by a file gets a
// free name (" (2)" ...): nothing existing is ever replaced.
ImportResult writeToFolder(const BookmarkNode &root, const QString &folder);

} // namespace BookmarkHtml
