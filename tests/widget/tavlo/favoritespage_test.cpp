// The side bar's favorites tree offscreen, over a favorites folder of the
// test's own: read on each click, shortcuts opened by a left click only on
// their node, rename as typed (within the folder), delete to the trash of
// the test's own data folder, properties, and KeyAdd after the host's answer.

#include "tavlo/favoritespage.h"
#include "tests/support/testdirs.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class FavoritesPageTest : public testing::Test
{
protected:
    FavoritesPageTest()
    {
        // XDG_DATA_HOME points at the test's own data folder so that deletions land in its trash;
        // the destructor restores the old value.
        oldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", (dirs.root() + QStringLiteral("/data")).toUtf8());
        // The folder holds an upper-case .URL shortcut, a plain file, a dot file and a subfolder
        // with one shortcut.
        dirs.writeFile(QStringLiteral("user/Favorites/NEWS.URL"),
                       "[InternetShortcut]\r\nURL=https://news.example/\r\n");
        dirs.writeFile(QStringLiteral("user/Favorites/notes.txt"), "text");
        dirs.writeFile(QStringLiteral("user/Favorites/.hidden.url"), "x");
        dirs.writeFile(QStringLiteral("user/Favorites/Work/a.url"),
                       "[InternetShortcut]\r\nURL=https://a.example/\r\n");
        // Every prompt answers from fixture fields: confirm returns yes, askName returns answer
        // (nullopt cancels), and the showing prompts append their text to shown.
        FavoritesPage::Prompts prompts;
        prompts.confirm = [this](const QString &) { return yes; };
        prompts.askName = [this](const QString &, const QString &, const QString &) {
            return answer;
        };
        prompts.showError = [this](const QString &text) { shown << text; };
        prompts.showProperties = [this](const QStringList &lines) { shown << lines; };
        prompts.organize = [this](const QString &shownFolder) {
            shown << QStringLiteral("organize ") + shownFolder;
        };
        prompts.addFavorite = [this](const QString &, const FavoritesPage::CurrentPage &current) {
            shown << QStringLiteral("add ") + current.address + QLatin1Char(' ') + current.title;
        };
        page.setPrompts(prompts);
        page.resize(300, 400);
    }
    ~FavoritesPageTest() override { qputenv("XDG_DATA_HOME", oldData); }

    QStringList children(const QTreeWidgetItem *node) const
    {
        QStringList names;
        for (int i = 0; i < node->childCount(); ++i)
            names << node->child(i)->text(0);
        return names;
    }
    QTreeWidgetItem *root() const { return page.tree()->topLevelItem(0); }
    QTreeWidgetItem *child(const QString &name) const
    {
        for (int i = 0; i < root()->childCount(); ++i)
            if (root()->child(i)->text(0) == name)
                return root()->child(i);
        return nullptr;
    }
    void clickOn(QTreeWidgetItem *node)
    {
        // Clicks the centre of the node's rectangle in the viewport, so the page's own mouse
        // handling runs; the page must be shown and exposed first.
        QTest::mouseClick(page.tree()->viewport(), Qt::LeftButton, {},
                          page.tree()->visualItemRect(node).center());
    }
    void press(const char *key)
    {
        page.toolbar()->findChild<QAction *>(QString::fromLatin1(key))->trigger();
    }

    TestDirs dirs;
    QByteArray oldData;
    // Declared after dirs because its initializer calls dirs.root(); moving it above dirs would
    // read an unbuilt member.
    QString folder = dirs.root() + QStringLiteral("/user/Favorites");
    FavoritesPage page;
    bool yes = true;
    std::optional<QString> answer;
    QStringList shown;
};

TEST_F(FavoritesPageTest, RootListsFoldersFirstAndEachClickReadsTheDiskAgain)
{
    // Folders come first, the dot file is left out, and NEWS.URL is listed despite its upper-case
    // extension.
    page.rebuild(folder);
    ASSERT_EQ(page.tree()->topLevelItemCount(), 1);
    EXPECT_EQ(root()->text(0), QStringLiteral("Favorites"));
    EXPECT_EQ(page.selectedPath(), folder);
    EXPECT_EQ(children(root()), (QStringList{QStringLiteral("Work"), QStringLiteral("NEWS.URL"),
                                             QStringLiteral("notes.txt")}));
    QTreeWidgetItem *work = child(QStringLiteral("Work"));
    page.nodeClick(work);
    EXPECT_EQ(children(work), QStringList{QStringLiteral("a.url")});
    // A file written between the two clicks shows up, so each click rereads the disk rather than
    // keeping the first listing.
    dirs.writeFile(QStringLiteral("user/Favorites/Work/b.url"), "");
    page.nodeClick(work);
    EXPECT_EQ(children(work), (QStringList{QStringLiteral("a.url"), QStringLiteral("b.url")}));
}

TEST_F(FavoritesPageTest, LeftClickOnAShortcutOpensItAndNothingElseDoes)
{
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.rebuild(folder);
    QSignalSpy opened(&page, &FavoritesPage::OpenUrl);
    // A folder and a non-shortcut file emit nothing; only a shortcut's node does.
    clickOn(child(QStringLiteral("Work")));
    clickOn(child(QStringLiteral("notes.txt")));
    EXPECT_EQ(opened.count(), 0);
    clickOn(child(QStringLiteral("NEWS.URL")));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), QStringLiteral("https://news.example/"));
    // A release over empty space, after a shortcut was opened, opens nothing.
    QTest::mouseClick(page.tree()->viewport(), Qt::LeftButton, {},
                      QPoint(5, page.tree()->viewport()->height() - 5));
    EXPECT_EQ(opened.count(), 1);
}

TEST_F(FavoritesPageTest, RenameTakesTheAnswerAsTypedWithinTheFolder)
{
    page.rebuild(folder);
    page.nodeClick(child(QStringLiteral("NEWS.URL")));
    // The answer is used as typed, with no extension added, so NEWS.URL becomes the plain file
    // News.
    answer = QStringLiteral("News");
    page.renameSelected();
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/News")).isFile());
    EXPECT_EQ(root()->childCount(), 3) << "rebuilt at the root";

    QSignalSpy opened(&page, &FavoritesPage::OpenUrl);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    clickOn(child(QStringLiteral("News")));
    EXPECT_EQ(opened.count(), 0) << "without .url it is a file that opens nothing";

    // Each "/" in the answer becomes "_", so "../../escaped.url" stays in the folder as
    // ".._.._escaped.url".
    answer = QStringLiteral("../../escaped.url");
    page.renameSelected();
    EXPECT_FALSE(QFile::exists(dirs.root() + QStringLiteral("/escaped.url")));
    // Stored behind an invisible guard, so the leading dot does not hide it.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/\u200B.._.._escaped.url")));
    EXPECT_NE(child(QStringLiteral("\u200B.._.._escaped.url")), nullptr) << "shown in the tree";

    // nullopt cancels the rename, so notes.txt keeps its name.
    answer = std::nullopt;
    page.nodeClick(child(QStringLiteral("notes.txt")));
    page.renameSelected();
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/notes.txt")));
}

TEST_F(FavoritesPageTest, DeleteAsksAndMovesToTheTrash)
{
    page.rebuild(folder);
    page.nodeClick(child(QStringLiteral("Work")));
    yes = false;
    // With yes false the confirmation is refused and the folder stays.
    press("KeyDel");
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Work")).isDir());
    yes = true;
    press("KeyDel");
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Work")));
    // The whole folder moves under data/Trash/files, the trash inside the XDG_DATA_HOME set above.
    EXPECT_TRUE(QFile::exists(dirs.root() + QStringLiteral("/data/Trash/files/Work/a.url")));
    EXPECT_EQ(children(root()),
              (QStringList{QStringLiteral("NEWS.URL"), QStringLiteral("notes.txt")}));
}

TEST_F(FavoritesPageTest, PropertiesShowTheEntryOrErrorWithoutOne)
{
    // Before any rebuild nothing is selected, so properties show just "Error".
    press("KeyPor");
    EXPECT_EQ(shown, QStringList{QStringLiteral("Error")});
    shown.clear();
    page.rebuild(folder);
    page.nodeClick(child(QStringLiteral("NEWS.URL")));
    press("KeyPor");
    ASSERT_GE(shown.size(), 4);
    EXPECT_EQ(shown.at(0), QStringLiteral("Name: NEWS.URL"));
    EXPECT_EQ(shown.at(1), QStringLiteral("Kind: Internet shortcut"));
    EXPECT_EQ(shown.at(2), QStringLiteral("Address: https://news.example/"));
    // 47 is the shortcut file's length: 18 for the section line, 25 for the URL line, plus two
    // CRLFs.
    EXPECT_TRUE(shown.contains(QStringLiteral("Size: 47 bytes")));
}

TEST_F(FavoritesPageTest, KeyAddAsksTheHostFirstAndKeyOzStopsTheFocusWatch)
{
    QString address, title;
    // The page reads the host's current page through this getter; address and title stay empty
    // until RefreshUrl is handled.
    page.setCurrentPage([&] { return FavoritesPage::CurrentPage{address, title}; });
    // The host answers while RefreshUrl lets events run.
    QObject::connect(&page, &FavoritesPage::RefreshUrl, [&] {
        address = QStringLiteral("U");
        title = QStringLiteral("T");
    });
    page.rebuild(folder);
    press("KeyAdd");
    // "add U T" proves KeyAdd emitted RefreshUrl first and read the page only afterwards.
    EXPECT_EQ(shown, QStringList{QStringLiteral("add U T")});

    QSignalSpy started(&page, &FavoritesPage::organizeStarted);
    QSignalSpy finished(&page, &FavoritesPage::organizeFinished);
    // organizeStarted and organizeFinished each fire once around the organize prompt, which gets
    // the folder that is shown.
    press("KeyOz");
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(shown.last(), QStringLiteral("organize ") + folder);
}

} // namespace
