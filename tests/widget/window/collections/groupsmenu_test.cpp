// The Groups menu of the main window with scripted views: built at start
// from every file of the groups folder, rebuilt when the groups dialog
// closes, and the dialog opened from "&Organize Groups" without blocking.

#include "brivane/commands/menuitemarray.h"
#include "brivane/options/lumogroupsdialog.h"
#include "tests/support/mainwindowfixture.h"

#include <QAction>
#include <QMenu>

namespace {

using GroupsMenuTest = MainWindowFixture;

QStringList captions(const MenuItemArray &array)
{
    QStringList result;
    for (int i = 1; i < array.count(); ++i)
        result << array.caption(i);
    return result;
}

TEST_F(GroupsMenuTest, ListsEveryFileAndIsRebuiltWhenTheDialogCloses)
{
    dirs.writeFile(QStringLiteral("home/Grp/News.Nrp"), "[URL]\r\nU0=http://news/\r\n");
    dirs.writeFile(QStringLiteral("home/Grp/notes.txt"), "text");
    start();
    const QMenu *groups = window->menus().menu(QStringLiteral("menuLumoGroups"));
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->actions().at(0)->objectName(), QStringLiteral("menuOrganizeGroups"));
    EXPECT_TRUE(groups->actions().at(1)->isSeparator());
    EXPECT_FALSE(window->groupsMenu().element(0)->isVisible());
    EXPECT_EQ(captions(window->groupsMenu()),
              (QStringList{QStringLiteral("News"), QStringLiteral("notes")}));

    window->menus().action(QStringLiteral("menuOrganizeGroups"))->trigger();
    LumoGroupsDialog *dialog = window->groupsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    dirs.writeFile(QStringLiteral("home/Grp/Added.Nrp"), "[URL]\r\nU0=\r\n");
    EXPECT_EQ(captions(window->groupsMenu()).size(), 2) << "not rebuilt before the close";
    dialog->close();
    EXPECT_EQ(
        captions(window->groupsMenu()),
        (QStringList{QStringLiteral("Added"), QStringLiteral("News"), QStringLiteral("notes")}));
}

} // namespace
