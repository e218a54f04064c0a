// The favorites folder submenu, the links bar, the add-favorite and organize
// dialogs and a menu taller than the screen, offscreen, over folders of the
// test's own.

#include "brivane/window/favorites/favoritesfoldermenu.h"
#include "brivane/window/favorites/linksbar.h"
#include "brivane/window/favorites/tallmenu.h"
#include "common/favorites/addfavoritedialog.h"
#include "common/favorites/bookmarkimport.h"
#include "common/favorites/favoritestreewidget.h"
#include "common/favorites/folderpicker.h"
#include "common/favorites/internetshortcut.h"
#include "common/favorites/organizefavoritesdialog.h"
#include "tests/support/testdirs.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Tests build real folders of .url files under a TestDirs tree and drive the widgets without a
// user. Menus are filled by emitting aboutToShow, and actions and buttons are triggered. Results
// are read through QSignalSpy on addressChosen or from the files left on disk. Small helpers write
// a shortcut body, list a menu's captions with ">" marking submenus, find a submenu by caption,
// and read the accessible name of an entry. The organize-dialog tests point XDG_DATA_HOME into the
// test tree, so that deletions land in a trash under it, and put the old value back at the end.
QByteArray shortcut(const char *address)
{
    return QByteArray("[InternetShortcut]\r\nURL=") + address + "\r\n";
}

QStringList captions(const QMenu *menu)
{
    QStringList result;
    for (const QAction *action : menu->actions())
        result << action->text() + (action->menu() ? QStringLiteral(">") : QString());
    return result;
}

QMenu *submenu(const QMenu *menu, const QString &caption)
{
    for (const QAction *action : menu->actions())
        if (action->text() == caption)
            return action->menu();
    return nullptr;
}

TEST(FavoritesFolderMenu, ShowsSubfoldersFirstThenFilesAndOpensById)
{
    TestDirs dirs;
    const QString root = dirs.root() + QStringLiteral("/Favorites");
    dirs.writeFile(QStringLiteral("Favorites/Top.url"), shortcut("https://top/"));
    dirs.writeFile(QStringLiteral("Favorites/Sub/b.url"), shortcut("https://b/"));
    dirs.writeFile(QStringLiteral("Favorites/Sub/A.url"), shortcut("https://a/"));
    dirs.writeFile(QStringLiteral("Favorites/Sub/Inner/c.url"), shortcut("https://c/"));
    // The leading-dot file must not appear in Sub's captions below.
    dirs.writeFile(QStringLiteral("Favorites/Sub/.hidden.url"), shortcut("https://hidden/"));
    dirs.writeFile(QStringLiteral("Favorites/Another/x.url"), shortcut("https://x/"));

    QMenu top;
    FavoritesFolderMenu folders(root, &top);
    EXPECT_EQ(folders.itemCount(), 0) << "nothing is read before the menu opens";
    Q_EMIT top.aboutToShow();
    // The top level's own files are the favorites menu's entries.
    EXPECT_EQ(captions(&top), (QStringList{QStringLiteral("Another>"), QStringLiteral("Sub>")}));
    QMenu *sub = submenu(&top, QStringLiteral("Sub"));
    ASSERT_NE(sub, nullptr);
    Q_EMIT sub->aboutToShow();
    // Emitted twice so the captions check also proves that a second show does not add the entries
    // again.
    Q_EMIT sub->aboutToShow();
    EXPECT_EQ(captions(sub),
              (QStringList{QStringLiteral("Inner>"), QStringLiteral("A"), QStringLiteral("b")}));

    QSignalSpy chosen(&folders, &FavoritesFolderMenu::addressChosen);
    // Ids run from 1000 in the order the entries were read: 1000 Another, 1001 Sub, 1002 Inner,
    // 1003 A, 1004 b, so five are known.
    ASSERT_EQ(folders.itemCount(), 5);
    EXPECT_EQ(folders.item(1000)->caption, QStringLiteral("Another"));
    EXPECT_EQ(folders.item(1003)->caption, QStringLiteral("A"));
    EXPECT_EQ(folders.item(1003)->menu, sub);
    folders.OpenFavoriteById(1000); // a folder: nothing
    folders.OpenFavoriteById(999);
    // Ids 999 and 1005 fall outside the range and emit nothing, like folder 1000; the count of 1
    // below proves that only b's trigger emitted.
    folders.OpenFavoriteById(1005);
    sub->actions().at(2)->trigger();
    ASSERT_EQ(chosen.count(), 1);
    // actions().at(2) is b, after Inner> and A.
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("https://b/"));
}

TEST(LinksBar, ButtonsOpenTheirShortcutsAndOpenAllOpensEvery)
{
    TestDirs dirs;
    const QString links = dirs.root() + QStringLiteral("/Links");
    dirs.writeFile(QStringLiteral("Links/My Site.url"), shortcut("https://site/"));
    dirs.writeFile(QStringLiteral("Links/Qt.URL"), shortcut("https://qt/"));
    dirs.writeFile(QStringLiteral("Links/Broken.url"), "no shortcut in here");
    // Qt.URL is taken despite its upper-case extension, notes.txt is not taken despite its
    // shortcut body, and Broken.url gets a button even though it holds no address.
    dirs.writeFile(QStringLiteral("Links/notes.txt"), shortcut("https://notes/"));

    LinksBar bar;
    bar.BuildLinksBar(links);
    bar.BuildLinksBar(links); // built again: no buttons twice
    QStringList shown;
    for (const QAction *button : bar.actions())
        shown << button->objectName() + QLatin1Char('=') + button->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Key1=Open All"), QStringLiteral("Key2=Broke"),
                                  QStringLiteral("Key3=My Si"), QStringLiteral("Key4=Qt")}));

    QSignalSpy chosen(&bar, &LinksBar::addressChosen);
    bar.button(QStringLiteral("Key3"))->trigger();
    bar.button(QStringLiteral("Key2"))->trigger();
    ASSERT_EQ(chosen.count(), 1) << "a shortcut without an address opens nothing";
    // takeFirst empties the spy, so the two signals counted next come only from Open All.
    EXPECT_EQ(chosen.takeFirst().at(0).toString(), QStringLiteral("https://site/"));
    bar.button(QStringLiteral("Key1"))->trigger();
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("https://site/"));
    // Open All emits in button order and skips Broken, which has no address.
    EXPECT_EQ(chosen.at(1).at(0).toString(), QStringLiteral("https://qt/"));
}

// Every entry must stay reachable with its own caption: columns while they
// fit the screen's width, scrolling beyond that.
TEST(FavoritesFolderMenu, AFolderTallerThanTheScreenStaysOnIt)
{
    TestDirs dirs;
    const QString root = dirs.root() + QStringLiteral("/Favorites");
    for (int i = 0; i < 2000; ++i)
        dirs.writeFile(
            QStringLiteral("Favorites/Many/Favorite %1.url").arg(i, 4, 10, QLatin1Char('0')),
            shortcut("https://many/"));
    QMenu top;
    FavoritesFolderMenu folders(root, &top);
    Q_EMIT top.aboutToShow();
    QMenu *many = submenu(&top, QStringLiteral("Many"));
    ASSERT_NE(many, nullptr);
    Q_EMIT many->aboutToShow();
    ASSERT_EQ(many->actions().size(), 2000);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    many->popup(screen.topLeft());
    // Sizes are only checked once the window is exposed, after the popup has been placed on the
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(many));
    EXPECT_LE(many->height(), screen.height());
    EXPECT_TRUE(TallMenu::scrolls(many)) << "too many for columns: it scrolls";
    many->close();
}

TEST(FavoritesMenu, TallerThanTheScreenBreaksIntoColumnsOrScrolls)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The three sizes cover the three outcomes: 10 fit one column, 80 need several columns, and
    // 2000 are too many even for columns and scroll.
    for (const int entries : {10, 80, 2000}) {
        SCOPED_TRACE(entries);
        QMenu menu;
        for (int i = 0; i < entries; ++i)
            menu.addAction(QStringLiteral("Favorite %1").arg(i));
        // Applied before popup, because the layout is decided when the menu opens.
        TallMenu::fitToScreen(&menu);
        menu.popup(screen.topLeft());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        EXPECT_LE(menu.height(), screen.height());
        const QRect first = menu.actionGeometry(menu.actions().first());
        // The left edges of the first and last entries tell the columns apart: equal means one
        // column.
        const QRect last = menu.actionGeometry(menu.actions().last());
        if (entries == 10) {
            EXPECT_FALSE(TallMenu::scrolls(&menu));
            EXPECT_EQ(last.left(), first.left());
        } else if (entries == 80) {
            EXPECT_FALSE(TallMenu::scrolls(&menu));
            EXPECT_GT(last.left(), first.left()) << "the last entry stands in a later column";
            // The last entry lies wholly inside the menu, so it is reachable without scrolling.
            EXPECT_TRUE(menu.rect().contains(last));
        } else {
            EXPECT_TRUE(TallMenu::scrolls(&menu));
            EXPECT_EQ(last.left(), first.left()) << "one column that scrolls";
        }
        menu.close();
    }
}

TEST(AddFavoriteDialog, WritesTheShortcutIntoTheChosenOrNewFolder)
{
    TestDirs dirs;
    const QString root = dirs.root() + QStringLiteral("/Favorites");
    dirs.writeFile(QStringLiteral("Favorites/Links/Qt.url"), shortcut("https://qt/"));
    dirs.writeFile(QStringLiteral("Favorites/News/.keep"), "");

    AddFavoriteDialog dialog(root, QStringLiteral("https://page/"), QStringLiteral("Page / Title"));
    EXPECT_EQ(dialog.nameField()->text(), QStringLiteral("Page / Title"));
    // The prompt for a new folder name is replaced by a fixed answer, so clicking New Folder below
    // needs no user.
    dialog.setAskName([] { return QStringLiteral("Made"); });
    FolderPicker *folders = dialog.folders();
    QTreeWidgetItem *top = folders->topLevelItem(0);
    // The top item is the Favorites root; its children are Links (0) and News (1). The .keep file
    // makes News exist.
    ASSERT_EQ(top->childCount(), 2);
    folders->setCurrentItem(top->child(1)); // News
    auto *newFolder = dialog.findChild<QPushButton *>(QStringLiteral("NewFolderButton"));
    ASSERT_NE(newFolder, nullptr);
    newFolder->click();
    // New Folder creates Made inside the chosen News and selects it, so OK writes there.
    EXPECT_EQ(folders->currentFolder(), root + QStringLiteral("/News/Made"));
    dialog.findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    // The "/" in the title becomes "_" in the file name, so the shortcut stays inside the chosen
    // folder.
    EXPECT_EQ(dialog.writtenPath(), root + QStringLiteral("/News/Made/Page _ Title.url"));
    EXPECT_EQ(InternetShortcut::url(dialog.writtenPath()), QStringLiteral("https://page/"));

    AddFavoriteDialog again(root, QStringLiteral("https://other/"), QStringLiteral("Qt"));
    again.folders()->setCurrentItem(again.folders()->topLevelItem(0)->child(0)); // Links
    again.findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    // Qt.url is already taken, so the new shortcut gets " (2)" and the old file keeps its address.
    EXPECT_EQ(again.writtenPath(), root + QStringLiteral("/Links/Qt (2).url"));
    EXPECT_EQ(InternetShortcut::url(root + QStringLiteral("/Links/Qt.url")),
              QStringLiteral("https://qt/"));
}

TEST(OrganizeFavoritesDialog, NewFolderRenameMoveAndDeleteToTheTrash)
{
    TestDirs dirs;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // The trash then lives under the test tree; the old value is restored at the end of the test.
    qputenv("XDG_DATA_HOME", (dirs.root() + QStringLiteral("/data")).toUtf8());
    const QString root = dirs.root() + QStringLiteral("/Favorites");
    dirs.writeFile(QStringLiteral("Favorites/Links/Qt.url"), shortcut("https://qt/"));
    dirs.writeFile(QStringLiteral("Favorites/Old.url"), shortcut("https://old/"));

    OrganizeFavoritesDialog dialog(root);
    QString answer = QStringLiteral("Work");
    bool confirm = false;
    // The first callback answers every name prompt with the current answer; the second answers
    // every confirmation with the current confirm.
    dialog.setPrompts(
        {[&](const QString &, const QString &, const QString &) { return std::optional(answer); },
         [&](const QString &) { return confirm; }});
    dialog.tree()->setCurrentItem(dialog.tree()->topLevelItem(0));
    dialog.newFolder();
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Work")).isDir());

    dialog.tree()->setCurrentItem(dialog.tree()->itemForPath(root + QStringLiteral("/Old.url")));
    answer = QStringLiteral("New.url");
    dialog.renameChosen();
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/New.url")));
    answer = QStringLiteral("Links"); // taken: nothing is replaced
    dialog.renameChosen();
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/New.url")));

    EXPECT_TRUE(dialog.moveInto(root + QStringLiteral("/New.url"), root + QStringLiteral("/Work")));
    // Moving Work into itself is refused and returns false.
    EXPECT_FALSE(dialog.moveInto(root + QStringLiteral("/Work"), root + QStringLiteral("/Work")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/Work/New.url")));

    // The tree is read again after the move so that itemForPath finds Work as it now stands.
    dialog.tree()->readTree(root);
    dialog.tree()->setCurrentItem(dialog.tree()->itemForPath(root + QStringLiteral("/Work")));
    dialog.deleteChosen(); // declined
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Work")).isDir());
    confirm = true;
    dialog.deleteChosen();
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/Work")));
    // The deleted folder lies, with its content, in the trash's files folder under the redirected
    // data home.
    EXPECT_TRUE(QFile::exists(dirs.root() + QStringLiteral("/data/Trash/files/Work/New.url")));
    qputenv("XDG_DATA_HOME", oldData);
}

// A name given in the dialog never hides its entry nor leaves the folder:
// the tree (which passes hidden files over) shows it, and the rename box
// offers the name as it was given.
TEST(OrganizeFavoritesDialog, RenamedEntriesStayInTheTreeAndInTheFolder)
{
    TestDirs dirs;
    // Favorites sits inside box so that any file written outside the root would show up in box's
    // listing at the end.
    const QString root = dirs.root() + QStringLiteral("/box/Favorites");
    dirs.writeFile(QStringLiteral("box/Favorites/Old.url"), shortcut("https://old/"));
    OrganizeFavoritesDialog dialog(root);
    QString answer;
    QString offered;
    dialog.setPrompts({[&](const QString &, const QString &, const QString &first) {
                           offered = first;
                           return std::optional(answer);
                       },
                       [](const QString &) { return false; }});
    const struct
    {
        QString typed;
        QString shown;
    } renames[] = {
        {QStringLiteral(".NET.url"), QStringLiteral(".NET.url")},
        {QStringLiteral("../evil.url"), QStringLiteral(".._evil.url")},
        {QStringLiteral("Back.url"), QStringLiteral("Back.url")},
    };
    QString current = root + QStringLiteral("/Old.url");
    QString before = QStringLiteral("Old.url");
    for (const auto &rename : renames) {
        SCOPED_TRACE(rename.typed.toStdString());
        dialog.tree()->setCurrentItem(dialog.tree()->itemForPath(current));
        answer = rename.typed;
        dialog.renameChosen();
        // The rename prompt's first field must offer the name as last shown, e.g. ".._evil.url"
        // for the last rename.
        EXPECT_EQ(offered, before);
        const QTreeWidgetItem *top = dialog.tree()->topLevelItem(0);
        ASSERT_EQ(top->childCount(), 1);
        // The next path comes from the item's kPathRole data, not from the typed name, since the
        // name on disk may differ from the one shown.
        current = top->child(0)->data(0, FavoritesTreeWidget::kPathRole).toString();
        EXPECT_EQ(QFileInfo(current).absolutePath(), root);
        EXPECT_EQ(InternetShortcut::shownName(top->child(0)->text(0)), rename.shown);
        before = rename.shown;
    }
    // Hidden entries are listed too, so a dot file that slipped out beside Favorites would fail
    // this check.
    EXPECT_EQ(QDir(dirs.root() + QStringLiteral("/box"))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Favorites")});
}

// The text the accessibility service reads of an entry or a button: what is
// drawn, with an access key's "&" taken out.
QString shownText(QWidget *container, const QObject *entry)
{
    // The container's accessible children are walked. A toolbar entry is matched through its tool
    // button's defaultAction, and a menu entry through the action itself.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(container);
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        const auto *button = qobject_cast<const QToolButton *>(child->object());
        if (child->object() == entry || (button && button->defaultAction() == entry))
            return child->text(QAccessible::Name);
    }
    // A readable placeholder instead of an empty string, so a missing entry fails the compare with
    // a clear value.
    return QStringLiteral("<not shown>");
}

TEST(FavoritesFolderMenu, AnAmpersandInANameIsShownNotTakenAsAnAccessKey)
{
    TestDirs dirs;
    const QString root = dirs.root() + QStringLiteral("/Favorites");
    dirs.writeFile(QStringLiteral("Favorites/Cats & Dogs/Tom & Jerry.url"),
                   shortcut("https://tj/"));
    dirs.writeFile(QStringLiteral("Favorites/Links/R&D.url"), shortcut("https://rd/"));
    QMenu top;
    FavoritesFolderMenu folders(root, &top);
    Q_EMIT top.aboutToShow();
    ASSERT_EQ(top.actions().size(), 2);
    EXPECT_EQ(shownText(&top, top.actions().at(0)), QStringLiteral("Cats & Dogs"));
    QMenu *sub = top.actions().at(0)->menu();
    ASSERT_NE(sub, nullptr);
    Q_EMIT sub->aboutToShow();
    ASSERT_EQ(sub->actions().size(), 1);
    EXPECT_EQ(shownText(sub, sub->actions().at(0)), QStringLiteral("Tom & Jerry"));

    LinksBar bar;
    bar.BuildLinksBar(root + QStringLiteral("/Links"));
    bar.show();
    // Key2 is R&D, because Key1 is always Open All.
    QAction *button = bar.button(QStringLiteral("Key2"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(shownText(&bar, button), QStringLiteral("R&D"));
    QSignalSpy chosen(&bar, &LinksBar::addressChosen);
    button->trigger();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("https://rd/"));
}

// OK that cannot write the shortcut (its folder went away meanwhile) says so
// and keeps the dialog open with the name, instead of closing as if it had.
TEST(AddFavoriteDialog, AFailedWriteIsShownAndTheDialogStaysOpen)
{
    TestDirs dirs;
    const QString root = dirs.root() + QStringLiteral("/Favorites");
    dirs.writeFile(QStringLiteral("Favorites/Gone/.keep"), "");
    AddFavoriteDialog dialog(root, QStringLiteral("https://page/"), QStringLiteral("Page"));
    QStringList errors;
    dialog.setShowError([&](const QString &text) { errors << text; });
    dialog.show();
    // Gone is selected and then removed from disk, so OK fails to write into a folder that the
    // picker still lists.
    dialog.folders()->setCurrentItem(dialog.folders()->topLevelItem(0)->child(0));
    ASSERT_TRUE(QDir(root + QStringLiteral("/Gone")).removeRecursively());
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("OKButton"));
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    ASSERT_EQ(errors.size(), 1);
    // The error must name the full path that could not be written.
    EXPECT_TRUE(errors.first().contains(root + QStringLiteral("/Gone/Page.url")))
        << errors.first().toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.writtenPath().isEmpty());

    dialog.folders()->setCurrentItem(dialog.folders()->topLevelItem(0));
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    // Choosing the root and clicking again adds no error, closes the dialog and records the
    // written path.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.writtenPath(), root + QStringLiteral("/Page.url"));
}

TEST(OrganizeFavoritesDialog, ADeleteThatFailsIsShown)
{
    TestDirs dirs;
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // The trash cannot be made where a file stands.
    dirs.writeFile(QStringLiteral("data/Trash"), "a file, not a folder");
    qputenv("XDG_DATA_HOME", (dirs.root() + QStringLiteral("/data")).toUtf8());
    const QString root = dirs.root() + QStringLiteral("/Favorites");
    dirs.writeFile(QStringLiteral("Favorites/.NET.url"), shortcut("https://x/"));
    QFile::rename(root + QStringLiteral("/.NET.url"), root + QStringLiteral("/\u200B.NET.url"));
    OrganizeFavoritesDialog dialog(root);
    QStringList errors;
    dialog.setPrompts(
        {[](const QString &, const QString &, const QString &) { return std::optional<QString>(); },
         [](const QString &) { return true; }});
    dialog.setShowError([&](const QString &text) { errors << text; });
    dialog.tree()->setCurrentItem(
        dialog.tree()->itemForPath(root + QStringLiteral("/\u200B.NET.url")));
    dialog.deleteChosen();
    ASSERT_EQ(errors.size(), 1);
    // The error ends with the shown name ".NET.url", without the prefix, and the file stays in
    // place.
    EXPECT_TRUE(errors.first().endsWith(QStringLiteral("\n.NET.url")))
        << errors.first().toStdString();
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/\u200B.NET.url")));
    qputenv("XDG_DATA_HOME", oldData);
}

TEST(BookmarkImport, FailureTextNamesWhatFailed)
{
    const QString folder = QStringLiteral("/fav");
    BookmarkHtml::ImportResult result;
    // A default result, with nothing failed, yields empty text.
    EXPECT_TRUE(BookmarkImport::failureText(result, folder).isEmpty());
    result.failed = 14;
    for (int i = 1; i <= 12; ++i)
        result.failedNames << QStringLiteral("Name %1").arg(i);
    const QStringList lines = BookmarkImport::failureText(result, folder).split(u'\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.first(), QStringLiteral("14 favorites could not be imported into /fav:"));
    EXPECT_EQ(lines.at(1), QStringLiteral("Name 1"));
    EXPECT_EQ(lines.at(10), QStringLiteral("Name 10"));
    // The header counts all 14 failures and the list stops at ten names; the tail counts the
    // listed names past the tenth, 12 − 10 = 2.
    EXPECT_EQ(lines.last(), QStringLiteral("... and 2 more"));
}

} // namespace
