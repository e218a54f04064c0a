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
#include <QStringList>

#include <functional>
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
// Bookmark files are read whole up to this size (a browser's export of
// 100,000 bookmarks is some 10 MB).
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// Told how far a long run has come (done of total); false stops the run there.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// The tree of a bookmark file; the root is an unnamed folder. The text is
// read once from start to end: a title ends at its closing tag or, where
// that is missing, at the next tag that starts another entry or list.
// `progress` counts characters and cannot stop the reading.
BookmarkNode parse(const QByteArray &html, const Progress &progress = {});
QByteArray write(const BookmarkNode &root);

// The bookmarks and folders below a node, the node itself left out.
qint64 countEntries(const BookmarkNode &node);

// The favorites tree below `folder`: subfolders first, then the shortcut
// files, each by name without regard to case. Hidden entries, other files
// and links to folders are left out.
BookmarkNode readFolder(const QString &folder);

struct ImportResult
{
    int shortcuts = 0;
    int folders = 0;
    int failed = 0;
    // The titles that could not be written; a folder's entries are counted
    // in `failed` with it but not named.
    QStringList failedNames;
    bool stopped = false; // progress answered false

    bool operator==(const ImportResult &) const = default;
};
// Writes the tree's children into `folder`. A folder of the same name is
// used as it is; a shortcut or folder whose name is taken by a file gets a
// free name (" (2)" ...): nothing existing is ever replaced. Each folder is
// listed once, and the free numbers of a name go on from the last one given.
// `progress` counts the entries written or failed, of countEntries(root).
ImportResult writeToFolder(const BookmarkNode &root, const QString &folder,
                           const Progress &progress = {});

} // namespace BookmarkHtml
