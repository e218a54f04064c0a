// URL groups and favorites in the real main window with the real engine:
// what they open is checked against the loopback server's request log.

#include "brivane/collections/groupfile.h"
#include "brivane/commands/menuitemarray.h"
#include "brivane/window/favorites/favoritesfoldermenu.h"
#include "brivane/window/favorites/linksbar.h"
#include "common/favorites/internetshortcut.h"
#include "platform/browserview.h"
#include "tests/integration/window/realwindowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

namespace {

class CollectionsTest : public RealWindowFixture
{
protected:
    // The shortcut file text uses CRLF line ends, and its URL points at this test's loopback
    // server.
    QByteArray shortcut(const char *path) const
    {
        return "[InternetShortcut]\r\nURL=" + server.url(QString::fromLatin1(path)).toEncoded() +
               "\r\n";
    }
    QString address(const char *path) const
    {
        return server.url(QString::fromLatin1(path)).toString();
    }
    // The paths the pages asked for, the browser's own icon requests left out.
    QStringList requestedPages() const
    {
        QStringList paths;
        // Requests are kept in arrival order, so tests can compare the whole sequence.
        for (const LoopbackHttpServer::Request &request : server.requests())
            if (request.path != QLatin1String("/favicon.ico"))
                paths << request.path;
        return paths;
    }
    QStringList tabAddresses()
    {
        QStringList result;
        for (int i = 0; i < strip().count(); ++i)
            result << window->tabs().view(strip().tag(i))->LocationURL();
        return result;
    }
    int elementFor(const MenuItemArray &array, const QString &caption) const
    {
        // The search starts at index 1, so element 0, which one test expects to be hidden, is
        // never matched. Returns -1 when no caption matches, which the callers' ASSERT_GT rejects.
        for (int i = 1; i < array.count(); ++i)
            if (array.caption(i) == caption)
                return i;
        return -1;
    }
};

// The group lists g1, g2, an empty U2, then g3. Only g1 and g2 must open, so the group ends at its
// first empty entry.
TEST_F(CollectionsTest, GroupWithCloseAllClosesEveryTabAndOpensExactlyItsAddresses)
{
    for (const char *path : {"/old1", "/old2", "/old3", "/g1", "/g2", "/g3"})
        server.addHtml(QString::fromLatin1(path), QByteArray("<title>") + path + "</title>");
    // U2 is empty: U3 is never read.
    dirs.writeFile(QStringLiteral("home/Grp/Morning.Nrp"),
                   "[URL]\r\nU0=" + address("/g1").toUtf8() + "\r\nU1=" + address("/g2").toUtf8() +
                       "\r\nU2=\r\nU3=" + address("/g3").toUtf8() + "\r\n");
    // Settings are written before start() so that the window reads them when it is built.
    setNumber("OpenLumoGroupsCloseAll", 1);
    setNumber("AlwaysOpenNewTab", 1);
    start();
    for (const char *path : {"/old1", "/old2", "/old3"})
        window->tabs().OpenAddress(address(path));
    // Tabs load side by side: the last one asked for is not always the last to ask.
    ASSERT_TRUE(waitFor([&] {
        return server.requestCount(QStringLiteral("/old1")) == 1 &&
               server.requestCount(QStringLiteral("/old2")) == 1 &&
               server.requestCount(QStringLiteral("/old3")) == 1;
    }));
    ASSERT_EQ(strip().count(), 3);

    // The caption is the group file's name without its .Nrp suffix.
    const int group = elementFor(window->groupsMenu(), QStringLiteral("Morning"));
    ASSERT_GT(group, 0);
    EXPECT_FALSE(window->groupsMenu().element(0)->isVisible());
    // The log is cleared first so that requestedPages below holds only what the group opened.
    server.clearRequests();
    window->groupsMenu().element(group)->trigger();
    ASSERT_TRUE(waitFor([&] {
        return server.requestCount(QStringLiteral("/g1")) == 1 &&
               server.requestCount(QStringLiteral("/g2")) == 1;
    }));
    // Exactly two tabs are left, so all three old tabs were closed.
    ASSERT_TRUE(waitFor([&] {
        return tabAddresses() == QStringList{address("/g1"), address("/g2")};
    })) << tabAddresses().join(QLatin1Char(' ')).toStdString();
    // A short wait gives any extra load, such as /g3, time to reach the server before the exact
    // check.
    QTest::qWait(300);
    EXPECT_EQ(requestedPages(), (QStringList{QStringLiteral("/g1"), QStringLiteral("/g2")}));
}

TEST_F(CollectionsTest, AddToGroupsAppendsTheCurrentAddress)
{
    server.addHtml(QStringLiteral("/page"), "<title>Page</title>");
    const QString group = dirs.writeFile(QStringLiteral("home/Grp/Work.Nrp"),
                                         "[URL]\r\nU0=http://first.example/\r\n");
    start();
    window->tabs().OpenAddress(address("/page"));
    ASSERT_TRUE(
        waitFor([&] { return window->tabs().currentView()->LocationURL() == address("/page"); }));
    QStringList titles;
    window->setFileDialogShower([&](const FileDialogRequest &request) -> std::optional<QString> {
        titles << request.title;
        // The first call returns nullopt, which cancels the dialog; the second call answers with
        // the group file.
        return titles.size() == 1 ? std::nullopt : std::optional(group);
    });
    window->AddPageToGroup(); // cancelled
    // After the cancel, the file still holds only its one entry.
    EXPECT_EQ(GroupFile::entries(group), QStringList{QStringLiteral("http://first.example/")});
    window->AddPageToGroup();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Open Groups File"),
                                   QStringLiteral("Open Groups File")}));
    // The current page's address is appended after the existing entry.
    EXPECT_EQ(GroupFile::entries(group),
              (QStringList{QStringLiteral("http://first.example/"), address("/page")}));
    EXPECT_GT(elementFor(window->groupsMenu(), QStringLiteral("Work")), 0);
}

TEST_F(CollectionsTest, LinksBarFavoritesMenuAndFolderMenuOpenTheirShortcuts)
{
    for (const char *path : {"/link", "/fav", "/deep"})
        server.addHtml(QString::fromLatin1(path), "<title>x</title>");
    dirs.writeFile(QStringLiteral("Favorites/Links/My Link.url"), shortcut("/link"));
    dirs.writeFile(QStringLiteral("Favorites/A rather long favorite.url"), shortcut("/fav"));
    dirs.writeFile(QStringLiteral("Favorites/Sub/Deep.url"), shortcut("/deep"));
    setNumber("AlwaysOpenNewTab", 1);
    start();

    QAction *button = window->linksBar().button(QStringLiteral("Key2"));
    ASSERT_NE(button, nullptr);
    // The button shows the first five characters of "My Link".
    EXPECT_EQ(button->text(), QStringLiteral("My Li"));
    button->trigger();
    ASSERT_TRUE(waitFor([&] { return server.requestCount(QStringLiteral("/link")) == 1; }));

    // Only one element exists before the menu's aboutToShow has run.
    EXPECT_EQ(window->favoritesMenu().count(), 1) << "entries are made when the menu opens";
    // Emitting aboutToShow builds the entries without the menu being shown.
    Q_EMIT window->menus().menu(QStringLiteral("menuMylove"))->aboutToShow();
    // The 22-character name "A rather long favorite" is shown as its first 15 characters followed
    // by "...".
    const int favorite = elementFor(window->favoritesMenu(), QStringLiteral("A rather long f..."));
    ASSERT_GT(favorite, 0);
    window->favoritesMenu().element(favorite)->trigger();
    ASSERT_TRUE(waitFor([&] { return server.requestCount(QStringLiteral("/fav")) == 1; }));

    QMenu *folder = window->menus().menu(QStringLiteral("menuFlord"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->title(), QStringLiteral("&Favorites Folder"));
    Q_EMIT folder->aboutToShow();
    // The folder menu holds Links first, then a submenu for Sub.
    ASSERT_EQ(folder->actions().size(), 2);
    EXPECT_EQ(folder->actions().at(0)->text(), QStringLiteral("Links"));
    QMenu *sub = folder->actions().at(1)->menu();
    ASSERT_NE(sub, nullptr);
    Q_EMIT sub->aboutToShow();
    ASSERT_EQ(sub->actions().size(), 1);
    sub->actions().first()->trigger();
    ASSERT_TRUE(waitFor([&] { return server.requestCount(QStringLiteral("/deep")) == 1; }));
    // Each shortcut was requested exactly once, in the order the test triggered them.
    EXPECT_EQ(requestedPages(), (QStringList{QStringLiteral("/link"), QStringLiteral("/fav"),
                                             QStringLiteral("/deep")}));
}

TEST_F(CollectionsTest, ImportAndExportGoThroughTheirFileDialogsAndCancelDoesNothing)
{
    const QString html = dirs.writeFile(
        QStringLiteral("in/bookmarks.html"),
        "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n<DT><H3>Tools</H3>\n<DL><p>\n"
        "<DT><A HREF=\"https://qt.example/\">Qt &amp; more</A>\n</DL><p>\n</DL><p>\n");
    const QString exported = dirs.root() + QStringLiteral("/out/Book.htm");
    QDir().mkpath(dirs.root() + QStringLiteral("/out"));
    start();
    // The answer starts empty, so the first import and export are both cancelled.
    std::optional<QString> answer;
    QList<FileDialogRequest> requests;
    window->setFileDialogShower([&](const FileDialogRequest &request) {
        requests << request;
        return answer;
    });
    window->ImportFavorites();
    window->ExportFavorites();
    // Cancelling writes no file and creates no folder.
    EXPECT_FALSE(QFile::exists(exported));
    EXPECT_FALSE(QFileInfo::exists(dirs.favorites() + QStringLiteral("/Tools")));

    answer = html;
    window->ImportFavorites();
    // The bookmark folder becomes a directory, and the escaped "&amp;" becomes "&" in the
    // shortcut's file name.
    EXPECT_EQ(InternetShortcut::url(dirs.favorites() + QStringLiteral("/Tools/Qt & more.url")),
              QStringLiteral("https://qt.example/"));
    answer = exported;
    window->ExportFavorites();
    QFile written(exported);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The export escapes "&" again and indents each nested level by four spaces.
    EXPECT_TRUE(written.readAll().contains(
        "<DT><H3>Tools</H3>\n    <DL><p>\n        <DT><A HREF=\"https://qt.example/\">Qt &amp; "
        "more</A>"));

    // The four requests are the two cancelled dialogs followed by the two answered ones.
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests[0].title, QStringLiteral("Import Favorites"));
    EXPECT_EQ(requests[0].kind, FileDialogRequest::Kind::Open);
    EXPECT_TRUE(requests[0].fileMustExist);
    EXPECT_EQ(requests[1].title, QStringLiteral("Export Favorites"));
    EXPECT_EQ(requests[1].kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(requests[1].fileName, QStringLiteral("Book.htm"));
    EXPECT_EQ(requests[1].defaultSuffix, QStringLiteral("htm"));
}

} // namespace
