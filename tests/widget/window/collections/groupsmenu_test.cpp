// The Groups menu of the main window with scripted views: built at start
// from every file of the groups folder, rebuilt when the groups dialog
// closes, and the dialog opened from "&Organize Groups" without blocking.

#include "brivane/commands/menuitemarray.h"
#include "brivane/options/lumogroupsdialog.h"
#include "tests/support/mainwindowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>

namespace {

using GroupsMenuTest = MainWindowFixture;

// Collects the caption of every element from index 1 on, skipping element 0, which the first test
// checks is hidden; an array holding only that element gives an empty list.
QStringList captions(const MenuItemArray &array)
{
    QStringList result;
    for (int i = 1; i < array.count(); ++i)
        result << array.caption(i);
    return result;
}

// A plain text file is listed too, under its name without the extension, so the menu takes every
// file of the folder and not only one kind.
TEST_F(GroupsMenuTest, ListsEveryFileAndIsRebuiltWhenTheDialogCloses)
{
    dirs.writeFile(QStringLiteral("home/Grp/News.Nrp"), "[URL]\r\nU0=http://news/\r\n");
    dirs.writeFile(QStringLiteral("home/Grp/notes.txt"), "text");
    start();
    const QMenu *groups = window->menus().menu(QStringLiteral("menuLumoGroups"));
    ASSERT_NE(groups, nullptr);
    // The menu opens with the organize entry and a separator; the group entries come after them.
    EXPECT_EQ(groups->actions().at(0)->objectName(), QStringLiteral("menuOrganizeGroups"));
    EXPECT_TRUE(groups->actions().at(1)->isSeparator());
    EXPECT_FALSE(window->groupsMenu().element(0)->isVisible());
    EXPECT_EQ(captions(window->groupsMenu()),
              (QStringList{QStringLiteral("News"), QStringLiteral("notes")}));

    window->menus().action(QStringLiteral("menuOrganizeGroups"))->trigger();
    LumoGroupsDialog *dialog = window->groupsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Not modal, so the test goes on while the dialog stays open.
    EXPECT_FALSE(dialog->isModal());
    // A file added while the dialog is open must not show until the dialog closes, which the next
    // check makes sure of.
    dirs.writeFile(QStringLiteral("home/Grp/Added.Nrp"), "[URL]\r\nU0=\r\n");
    EXPECT_EQ(captions(window->groupsMenu()).size(), 2) << "not rebuilt before the close";
    // Closing rebuilds the array from the folder, so the new file now sits first of the three.
    dialog->close();
    EXPECT_EQ(
        captions(window->groupsMenu()),
        (QStringList{QStringLiteral("Added"), QStringLiteral("News"), QStringLiteral("notes")}));
}

// What the accessibility service reads of a menu entry: the text as drawn,
// an access key's "&" taken out.
QString shownText(QAction *entry)
{
    // The entry's parent is taken as its menu, whose accessible children are searched for the one
    // backed by this action.
    QMenu *menu = qobject_cast<QMenu *>(entry->parent());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; iface && i < iface->childCount(); ++i)
        if (iface->child(i)->object() == entry)
            return iface->child(i)->text(QAccessible::Name);
    // A text no caption equals, so a missing entry fails the comparison with a readable value.
    return QStringLiteral("<not in the menu>");
}

TEST_F(GroupsMenuTest, AnAmpersandInAGroupOrFavoriteNameIsShownAndOpensItsFile)
{
    // Both names hold an ampersand, which a menu reads as an access-key marker unless it is
    // doubled.
    dirs.writeFile(QStringLiteral("home/Grp/Tom & Jerry.Nrp"), "[URL]\r\nU0=http://cartoon/\r\n");
    dirs.writeFile(QStringLiteral("Favorites/R&D.url"), "[InternetShortcut]\r\nURL=http://rd/\r\n");
    start();
    // Emits the favorites menu's aboutToShow by hand, as opening the menu would, so its entries
    // exist before they are read.
    Q_EMIT window->menus().menu(QStringLiteral("menuMylove"))->aboutToShow();
    const struct
    {
        MenuItemArray *array;
        QString shown;
        QString opened;
    } cases[] = {
        {&window->groupsMenu(), QStringLiteral("Tom & Jerry"), QStringLiteral("http://cartoon/")},
        {&window->favoritesMenu(), QStringLiteral("R&D"), QStringLiteral("http://rd/")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        // Two elements each: the hidden first one and the single file written above.
        ASSERT_EQ(c.array->count(), 2);
        EXPECT_EQ(c.array->caption(1), c.shown);
        // The shown text equals the caption only when the action's text has its ampersand doubled,
        // since the accessible name drops a single one.
        EXPECT_EQ(shownText(c.array->element(1)), c.shown);
        c.array->element(1)->trigger();
        QStringList navigated;
        // Gathers navigations from every view, since the entry may open its address in a view
        // other than the first.
        for (const FakeBrowserView *each : factory.views())
            navigated << each->navigations();
        EXPECT_TRUE(navigated.contains(c.opened)) << navigated.join(u' ').toStdString();
    }
}

} // namespace
