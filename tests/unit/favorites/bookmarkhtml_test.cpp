// Bookmark HTML import and export: a tree comes back the same through the
// favorites folder and through the file; another browser's export imports
// whole; an import never replaces what is there.

#include "common/favorites/bookmarkhtml.h"
#include "common/favorites/internetshortcut.h"
#include "tests/support/testdirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A shortcut: a title and an address, not a folder, with no children.
BookmarkNode link(const QString &title, const QString &url)
{
    return BookmarkNode{title, url, false, {}};
}

// A folder: an empty address, the folder flag set, and the given children.
BookmarkNode folder(const QString &title, std::vector<BookmarkNode> children = {})
{
    return BookmarkNode{title, QString(), true, std::move(children)};
}

// The order the favorites folder gives back: folders, then shortcuts, by
// name without regard to case.
void sortLikeFolder(BookmarkNode &node)
{
    // Folders sort before shortcuts. Within each kind, titles compare without regard to case, and
    // the stable sort keeps titles that compare equal in the order they came.
    std::stable_sort(node.children.begin(), node.children.end(),
                     [](const BookmarkNode &a, const BookmarkNode &b) {
                         if (a.folder != b.folder)
                             return a.folder;
                         return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
                     });
    // Sorted at every level, to match a listing that is read folder by folder.
    for (BookmarkNode &child : node.children)
        sortLikeFolder(child);
}

// Counts shortcuts only: a folder adds nothing itself, so the root gives 0 plus the links of its
// descendants.
int countLinks(const BookmarkNode &node)
{
    int count = node.folder ? 0 : 1;
    for (const BookmarkNode &child : node.children)
        count += countLinks(child);
    return count;
}

// Nested folders, names that HTML and file systems both find hard, and
// 1,000 shortcuts in all.
BookmarkNode bigTree()
{
    BookmarkNode root = folder(QString());
    // Names with HTML's special characters, non-Latin scripts and emoji, characters that file
    // systems or URLs treat specially, and text that already looks escaped.
    const QString odd[] = {QStringLiteral("Tom & Jerry <3> \"quoted\" 'single'"),
                           QStringLiteral("中文 書籤 ☃ 🚀"), QStringLiteral("spaced out … ellipsis"),
                           QStringLiteral("semi;colon=equals#hash%percent"),
                           QStringLiteral("&amp; already escaped")};
    // Runs across all the loops, so every shortcut gets a number of its own.
    int made = 0;
    // Ten outer folders, each holding one inner folder of 50 shortcuts plus 49 shortcuts of its
    // own: 990 shortcuts and 20 folders.
    for (int f = 0; f < 10; ++f) {
        BookmarkNode outer = folder(QStringLiteral("Folder %1 & <more>").arg(f));
        // The folder number keeps inner names unique where odd[f % 5] repeats.
        BookmarkNode inner = folder(odd[f % 5] + QString::number(f));
        // simplified() collapses runs of spaces in the title, and the address carries & and <>
        // that must be escaped in HTML.
        for (int i = 0; i < 50; ++i, ++made)
            inner.children.push_back(
                link(odd[i % 5].simplified() + QStringLiteral(" %1").arg(made),
                     QStringLiteral("https://example.org/%1?a=1&b=<%2>").arg(made).arg(i)));
        outer.children.push_back(std::move(inner));
        for (int i = 0; i < 49; ++i, ++made)
            outer.children.push_back(link(QStringLiteral("Entry %1").arg(made),
                                          QStringLiteral("https://e.org/%1").arg(made)));
        root.children.push_back(std::move(outer));
    }
    // Ten shortcuts at the top bring the total to 1000.
    for (; made < 1000; ++made)
        root.children.push_back(
            link(QStringLiteral("Top %1").arg(made), QStringLiteral("https://t.org/%1").arg(made)));
    // Sorted the way readFolder returns entries, so the trees can be compared with ==.
    sortLikeFolder(root);
    return root;
}

TEST(BookmarkHtml, TreeComesBackTheSameThroughFolderAndFile)
{
    const BookmarkNode tree = bigTree();
    ASSERT_EQ(countLinks(tree), 1000);
    TestDirs dirs;
    const QString first = dirs.root() + QStringLiteral("/first");
    const BookmarkHtml::ImportResult written = BookmarkHtml::writeToFolder(tree, first);
    EXPECT_EQ(written.shortcuts, 1000);
    // The 20 folders are the ten outer and ten inner ones; the root folder is not counted.
    EXPECT_EQ(written.folders, 20);
    EXPECT_EQ(written.failed, 0);

    const BookmarkNode fromFolder = BookmarkHtml::readFolder(first);
    EXPECT_TRUE(fromFolder == tree);

    // Each step starts from what the previous one gave back, so a loss anywhere from folder to
    // HTML to folder shows up as a difference from tree.
    const QByteArray html = BookmarkHtml::write(fromFolder);
    BookmarkNode parsed = BookmarkHtml::parse(html);
    EXPECT_TRUE(parsed == tree);

    const QString second = dirs.root() + QStringLiteral("/second");
    BookmarkHtml::writeToFolder(parsed, second);
    EXPECT_TRUE(BookmarkHtml::readFolder(second) == tree);
}

TEST(BookmarkHtml, AnotherBrowsersExportImportsWhole)
{
    // The fixture file's directory comes from the BOOKMARK_FIXTURES macro.
    QFile fixture(QStringLiteral(BOOKMARK_FIXTURES "/browser-export.html"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const BookmarkNode root = BookmarkHtml::parse(fixture.readAll());

    // The order follows the file, not the folder sorting: both "Qt" links stay, and "Empty folder"
    // is kept with no children.
    const BookmarkNode expected =
        folder(QString(),
               {folder(QStringLiteral("Bookmarks bar"),
                       {link(QStringLiteral("Debian & friends"),
                             QStringLiteral("https://www.debian.org/")),
                        link(QStringLiteral("搜索 <中文>"),
                             QStringLiteral("https://example.org/search?q=a&lang=zh")),
                        folder(QStringLiteral("Nested deep"),
                               {link(QStringLiteral("Single 'quoted'"),
                                     QStringLiteral("https://single.example/")),
                                folder(QStringLiteral("Deeper"),
                                       {link(QStringLiteral("Unquoted™"),
                                             QStringLiteral("https://unquoted.example/path"))})})}),
                folder(QStringLiteral("Other bookmarks"),
                       {link(QStringLiteral("Qt"), QStringLiteral("https://www.qt.io/")),
                        link(QStringLiteral("Qt"), QStringLiteral("https://www.qt.io/")),
                        link(QStringLiteral("a/b: .."), QStringLiteral("https://slash.example/"))}),
                link(QStringLiteral("Top level"), QStringLiteral("https://top.example/")),
                folder(QStringLiteral("Empty folder"))});
    // On a failure, the parsed tree is printed back as HTML.
    EXPECT_TRUE(root == expected) << BookmarkHtml::write(root).toStdString();

    TestDirs dirs;
    const QString favorites = dirs.root() + QStringLiteral("/Favorites");
    const BookmarkHtml::ImportResult result = BookmarkHtml::writeToFolder(root, favorites);
    // Worked count: 8 links (two in Bookmarks bar, one each in Nested deep and Deeper, three in
    // Other bookmarks and one at the top) and 5 folders.
    EXPECT_EQ(result.shortcuts, 8);
    EXPECT_EQ(result.folders, 5);
    EXPECT_EQ(result.failed, 0);
    const QString other = favorites + QStringLiteral("/Other bookmarks/");
    EXPECT_EQ(InternetShortcut::url(other + QStringLiteral("Qt.url")),
              QStringLiteral("https://www.qt.io/"));
    // The second "Qt" gets " (2)" instead of replacing the first.
    EXPECT_TRUE(QFile::exists(other + QStringLiteral("Qt (2).url")));
    // The slash stays inside the folder's name.
    EXPECT_EQ(InternetShortcut::url(other + QStringLiteral("a_b: ...url")),
              QStringLiteral("https://slash.example/"));
    // Nested folders are created one directory per level, down to Deeper.
    EXPECT_EQ(InternetShortcut::url(favorites + QStringLiteral("/Bookmarks bar/Nested deep/"
                                                               "Deeper/Unquoted™.url")),
              QStringLiteral("https://unquoted.example/path"));
}

TEST(BookmarkHtml, ImportNeverReplacesWhatIsThere)
{
    TestDirs dirs;
    const QString favorites = dirs.root() + QStringLiteral("/Favorites");
    // A shortcut of the user's already sits where the import's "Qt" would go.
    dirs.writeFile(QStringLiteral("Favorites/Links/Qt.url"), "[InternetShortcut]\r\nURL=mine\r\n");
    // A file where the import wants a folder.
    dirs.writeFile(QStringLiteral("Favorites/News"), "a file of the user's");
    const BookmarkNode root = folder(
        QString(),
        {folder(QStringLiteral("Links"), {link(QStringLiteral("Qt"), QStringLiteral("theirs"))}),
         folder(QStringLiteral("News"), {link(QStringLiteral("A"), QStringLiteral("a"))})});
    // Worked outcome: the user's Qt.url keeps "mine" and the imported one goes to "Qt (2).url".
    // The folder "News" cannot be made over the user's file, so its link lands in "News (2)".
    BookmarkHtml::writeToFolder(root, favorites);
    EXPECT_EQ(InternetShortcut::url(favorites + QStringLiteral("/Links/Qt.url")),
              QStringLiteral("mine"));
    EXPECT_EQ(InternetShortcut::url(favorites + QStringLiteral("/Links/Qt (2).url")),
              QStringLiteral("theirs"));
    QFile userFile(favorites + QStringLiteral("/News"));
    ASSERT_TRUE(userFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(userFile.readAll(), "a file of the user's");
    EXPECT_EQ(InternetShortcut::url(favorites + QStringLiteral("/News (2)/A.url")),
              QStringLiteral("a"));
}

// Names that begin with a dot are not hidden files: a listing that passes
// hidden entries over (as the menus, the side bar and the organize dialog do)
// still finds them, and the export gives the names back as they came in.
TEST(BookmarkHtml, NamesWithALeadingDotStayVisibleAndComeBack)
{
    // A ".NET Blog" folder, a ".NET" link, and a title that already starts with U+200B (zero width
    // space).
    const BookmarkNode tree = folder(
        QString(), {folder(QStringLiteral(".NET Blog"),
                           {link(QStringLiteral("plain"), QStringLiteral("https://blog/2")),
                            link(QStringLiteral(".hidden?"), QStringLiteral("https://blog/1"))}),
                    link(QStringLiteral(".NET"), QStringLiteral("https://dotnet/")),
                    link(QStringLiteral("\u200Bguarded"), QStringLiteral("https://guarded/"))});
    TestDirs dirs;
    const QString favorites = dirs.root() + QStringLiteral("/Favorites");
    const BookmarkHtml::ImportResult result = BookmarkHtml::writeToFolder(tree, favorites);
    EXPECT_EQ(result.shortcuts, 4);
    EXPECT_EQ(result.failed, 0);

    const auto visible = QDir::AllEntries | QDir::NoDotAndDotDot;
    // The same three entries come back with and without QDir::Hidden, so none of them is treated
    // as hidden.
    EXPECT_EQ(QDir(favorites).entryList(visible).size(), 3);
    EXPECT_EQ(QDir(favorites).entryList(visible | QDir::Hidden).size(), 3);
    // On disk the folder's name carries a zero width space before its dot, and both of its links
    // are listed.
    EXPECT_EQ(QDir(favorites + QStringLiteral("/\u200B.NET Blog")).entryList(visible).size(), 2);
    EXPECT_TRUE(BookmarkHtml::readFolder(favorites) == tree)
        << BookmarkHtml::write(BookmarkHtml::readFolder(favorites)).toStdString();
}

// A renamed "../evil" stays a visible name inside its folder.
TEST(BookmarkHtml, ATitleNeverLeavesItsFolder)
{
    TestDirs dirs;
    // The favorites folder sits one level below box, so anything that left it would show up as a
    // second entry in box.
    const QString box = dirs.root() + QStringLiteral("/box");
    const QString favorites = box + QStringLiteral("/Favorites");
    const BookmarkNode tree =
        folder(QString(), {folder(QStringLiteral("../up"),
                                  {link(QStringLiteral("../evil"), QStringLiteral("https://e/"))}),
                           link(QStringLiteral(".."), QStringLiteral("https://dots/"))});
    EXPECT_EQ(BookmarkHtml::writeToFolder(tree, favorites).shortcuts, 2);
    // box holds nothing but Favorites, so no title reached the parent.
    EXPECT_EQ(QDir(box).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Favorites")});
    const BookmarkNode back = BookmarkHtml::readFolder(favorites);
    ASSERT_EQ(back.children.size(), 2u);
    // Worked example: "../up" comes back as ".._up" and ".." as "_". The slash becomes an
    // underscore, and the bare ".." name is replaced.
    EXPECT_EQ(back.children[0].title, QStringLiteral(".._up"));
    ASSERT_EQ(back.children[0].children.size(), 1u);
    EXPECT_EQ(back.children[0].children[0].title, QStringLiteral(".._evil"));
    EXPECT_EQ(back.children[1].title, QStringLiteral("_"));
}

TEST(BookmarkHtml, BrokenInputGivesWhatCanBeRead)
{
    // Empty text, an unclosed link, stray closing tags, a heading without a list, invalid
    // character references, and a comment that is never closed.
    const char *inputs[] = {"",
                            "<DL><p><DT><A HREF=\"x\">unclosed",
                            "</DL></DL></DL>",
                            "<DL><DT><H3>no list after",
                            "<<<>>>&#0;&#xD800;&#99999999;",
                            "<!-- never closed <DL><DT><A HREF=\"y\">y</A>"};
    for (const char *input : inputs) {
        const BookmarkNode root = BookmarkHtml::parse(QByteArray(input));
        // Whatever the input, parse returns a folder as the root.
        EXPECT_TRUE(root.folder) << input;
    }
    // A thousand nested folders are read to the depth limit, not beyond.
    QByteArray deep = "<DL>";
    // Builds 1000 nested headings and lists with one link at the bottom.
    for (int i = 0; i < 1000; ++i)
        deep += "<DT><H3>f</H3><DL>";
    deep += "<DT><A HREF=\"https://deep/\">d</A>";
    const BookmarkNode root = BookmarkHtml::parse(deep);
    int depth = 0;
    // Follows first children down to count the levels of the tree.
    for (const BookmarkNode *node = &root; !node->children.empty(); node = &node->children.front())
        ++depth;
    EXPECT_LE(depth, BookmarkHtml::kMaxDepth + 1);
    // The link is still kept, placed within the depth limit.
    EXPECT_EQ(countLinks(root), 1);
}

// A link or heading whose closing tag is missing ends where the next entry
// starts: every link keeps its own title, and the reading does not search
// the rest of the file for each one.
TEST(BookmarkHtml, UnclosedTitlesEndAtTheNextEntry)
{
    // The heading has no closing </H3>.
    QByteArray html = "<DL><p>\n<DT><H3>Unclosed folder\n<DL><p>\n";
    // Each link lacks </A> and holds a <b> pair and a bare "<".
    for (int i = 0; i < 3000; ++i)
        html += "<DT><A HREF=\"https://e.example/" + QByteArray::number(i) + "\">Link <b>" +
                QByteArray::number(i) + "</b> a < b\n";
    // This </DL> closes the unclosed folder's list, so "Last" lands beside that folder at the top.
    html += "</DL><p>\n<DT><A HREF=\"https://last.example/\">Last &amp; closed</A>\n</DL>";
    const BookmarkNode root = BookmarkHtml::parse(html);
    ASSERT_EQ(root.children.size(), 2u);
    const BookmarkNode &unclosed = root.children[0];
    EXPECT_TRUE(unclosed.folder);
    EXPECT_EQ(unclosed.title, QStringLiteral("Unclosed folder"));
    ASSERT_EQ(unclosed.children.size(), 3000u);
    for (int i : {0, 1, 1500, 2999}) {
        // The title ends at the end of its line, before the next <DT>; the <b> tags are dropped
        // and the bare "<" stays as text.
        EXPECT_EQ(unclosed.children[i].title, QStringLiteral("Link %1 a < b").arg(i));
        EXPECT_EQ(unclosed.children[i].url, QStringLiteral("https://e.example/%1").arg(i));
    }
    // The &amp; in the title is decoded to &.
    EXPECT_EQ(root.children[1].title, QStringLiteral("Last & closed"));
}

// The reading reports its way through the text once, forwards only.
TEST(BookmarkHtml, ReadingReportsItsWayForwards)
{
    QByteArray html = "<DL><p>\n";
    for (int i = 0; i < 5000; ++i)
        html += "<DT><A HREF=\"https://e.example/" + QByteArray::number(i) + "\">Link " +
                QByteArray::number(i) + "\n";
    QList<qint64> reported;
    const BookmarkNode root = BookmarkHtml::parse(html, [&](qint64 done, qint64 total) {
        // Each reported position is kept for the order check below.
        reported << done;
        return done <= total;
    });
    EXPECT_EQ(root.children.size(), 5000u);
    ASSERT_GT(reported.size(), 1);
    // The reported positions never go backwards.
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    // The last report is the full length of the text as a decoded QString.
    EXPECT_EQ(reported.last(), QString::fromUtf8(html).size());
}

// Names are cut to what a file name holds (255 bytes of UTF-8) on a
// character boundary: long names in other scripts are imported, not dropped.
TEST(BookmarkHtml, LongNamesInAnyScriptAreCutToFitNotDropped)
{
    // 200 CJK characters are 600 bytes in UTF-8 and 100 emoji are 400 bytes, both past the
    // 255-byte file-name limit.
    const QString cjk(200, QChar(0x4E2D));
    const QString emoji = QStringLiteral("😀").repeated(100);
    // The folder's 150 characters are 450 bytes and must be cut as well.
    const BookmarkNode tree = folder(
        QString(),
        {folder(QString(150, QChar(0x6587)), {link(cjk, QStringLiteral("https://in/1")),
                                              link(emoji, QStringLiteral("https://in/2"))}),
         link(cjk, QStringLiteral("https://top/1")), link(cjk, QStringLiteral("https://top/2")),
         link(emoji, QStringLiteral("https://top/3"))});
    TestDirs dirs;
    const QString favorites = dirs.root() + QStringLiteral("/Favorites");
    const BookmarkHtml::ImportResult result = BookmarkHtml::writeToFolder(tree, favorites);
    EXPECT_EQ(result.failed, 0);
    EXPECT_EQ(result.shortcuts, 5);
    // Only the one subfolder counts; the root is not a written folder.
    EXPECT_EQ(result.folders, 1);

    // 251 bytes for the name before ".url", 247 before " (2).url": 83 and
    // 82 CJK characters of 3 bytes, 62 emoji of 4.
    const BookmarkNode back = BookmarkHtml::readFolder(favorites);
    ASSERT_EQ(back.children.size(), 4u);
    // Worked example: 85 characters of 3 bytes make 255 bytes, the whole limit, since a folder
    // name needs no ".url".
    EXPECT_EQ(back.children[0].title, QString(85, QChar(0x6587)));
    // This entry sorts first because the space sorts before the 83rd CJK character.
    EXPECT_EQ(back.children[1].title, cjk.left(82) + QStringLiteral(" (2)"));
    EXPECT_EQ(back.children[2].title, cjk.left(83));
    // 62 emoji make 248 bytes; a 63rd would make 252, past the 251 allowed.
    EXPECT_EQ(back.children[3].title, QStringLiteral("😀").repeated(62)) << "no emoji cut in half";
    ASSERT_EQ(back.children[0].children.size(), 2u);
    // The path is built from the titles read back, so the cut names must lead to the actual files.
    EXPECT_EQ(InternetShortcut::url(favorites + QLatin1Char('/') + back.children[0].title +
                                    QLatin1Char('/') + back.children[0].children[1].title +
                                    QStringLiteral(".url")),
              QStringLiteral("https://in/2"));
}

// Equal titles are numbered in order, around the names already taken, each
// number given once.
TEST(BookmarkHtml, EqualTitlesAreNumberedAroundTakenNames)
{
    TestDirs dirs;
    const QString favorites = dirs.root() + QStringLiteral("/Favorites");
    // The user's "Same (3).url" is in place before the import.
    dirs.writeFile(QStringLiteral("Favorites/Same (3).url"), "[InternetShortcut]\r\nURL=mine\r\n");
    BookmarkNode tree = folder(QString());
    for (int i = 0; i < 2000; ++i)
        tree.children.push_back(
            link(QStringLiteral("Same"), QStringLiteral("https://s/%1").arg(i)));
    const BookmarkHtml::ImportResult result = BookmarkHtml::writeToFolder(tree, favorites);
    EXPECT_EQ(result.shortcuts, 2000);
    EXPECT_EQ(result.failed, 0);
    // 2000 imported files plus the user's one.
    EXPECT_EQ(QDir(favorites).entryList(QDir::Files).size(), 2001);
    EXPECT_EQ(InternetShortcut::url(favorites + QStringLiteral("/Same.url")),
              QStringLiteral("https://s/0"));
    EXPECT_EQ(InternetShortcut::url(favorites + QStringLiteral("/Same (3).url")),
              QStringLiteral("mine"));
    // Worked example: s/0 takes "Same.url", s/1 takes "Same (2).url", and s/2 skips the taken (3)
    // for (4). From then on link i gets number i + 2, so s/1999 gets 2001.
    EXPECT_EQ(InternetShortcut::url(favorites + QStringLiteral("/Same (4).url")),
              QStringLiteral("https://s/2"));
    EXPECT_EQ(InternetShortcut::url(favorites + QStringLiteral("/Same (2001).url")),
              QStringLiteral("https://s/1999"));
}

// The writing tells how far it has come, entry by entry, and stops when asked.
TEST(BookmarkHtml, WritingReportsEveryEntryAndStopsWhenAsked)
{
    BookmarkNode tree = folder(QString());
    // Three folders of four links each.
    for (int f = 0; f < 3; ++f) {
        BookmarkNode sub = folder(QStringLiteral("F%1").arg(f));
        for (int i = 0; i < 4; ++i)
            sub.children.push_back(
                link(QStringLiteral("L%1").arg(i), QStringLiteral("https://l/")));
        tree.children.push_back(std::move(sub));
    }
    // The 15 entries are the 3 folders and the 12 links; the root is not an entry.
    EXPECT_EQ(BookmarkHtml::countEntries(tree), 15);
    TestDirs dirs;
    QList<qint64> reported;
    const BookmarkHtml::ImportResult all = BookmarkHtml::writeToFolder(
        tree, dirs.root() + QStringLiteral("/all"), [&](qint64 done, qint64 total) {
            EXPECT_EQ(total, 15);
            reported << done;
            return true;
        });
    // One report per entry, the last one at 15.
    EXPECT_EQ(reported.size(), 15);
    EXPECT_EQ(reported.last(), 15);
    EXPECT_FALSE(all.stopped);

    // Worked example: the callback answers false at done 7, which comes after F0, its four links,
    // F1 and F1's first link. Writing stops there, so F2 is never made.
    const BookmarkHtml::ImportResult stopped =
        BookmarkHtml::writeToFolder(tree, dirs.root() + QStringLiteral("/stopped"),
                                    [](qint64 done, qint64) { return done < 7; });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.folders + stopped.shortcuts, 7);
    EXPECT_FALSE(QFileInfo::exists(dirs.root() + QStringLiteral("/stopped/F2")));
}

// What cannot be written is counted, a folder with its entries, and named.
TEST(BookmarkHtml, WhatCannotBeWrittenIsCountedAndNamed)
{
    // Folders of 255-byte names, nested past the longest path a file system takes.
    BookmarkNode tree = folder(QString());
    // Walks down, adding each new folder inside the previous one.
    BookmarkNode *at = &tree;
    for (int depth = 0; depth < 24; ++depth) {
        // Each name starts with its depth, so all are different, and is padded with 'x' to 255
        // characters; 24 levels make a path of over 6,000 characters.
        at->children.push_back(folder(QString::number(depth).leftJustified(255, u'x')));
        at = &at->children.back();
        at->children.push_back(
            link(QStringLiteral("L%1").arg(depth), QStringLiteral("https://l/")));
    }
    TestDirs dirs;
    const BookmarkHtml::ImportResult result =
        BookmarkHtml::writeToFolder(tree, dirs.root() + QStringLiteral("/Favorites"));
    ASSERT_GT(result.failed, 0);
    // 24 folders and 24 links: every entry is either written or counted as failed, and a failed
    // folder counts its entries too.
    EXPECT_EQ(result.folders + result.shortcuts + result.failed, 48);
    ASSERT_FALSE(result.failedNames.isEmpty());
    // The first failed name ends in the 'x' padding, so it is one of the folder names.
    EXPECT_TRUE(result.failedNames.first().endsWith(QStringLiteral("xxx")));
}

} // namespace
