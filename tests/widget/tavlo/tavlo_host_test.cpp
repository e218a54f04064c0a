// Tavlo in the real main window: found through its descriptor in a fresh
// program folder, opened from the Tools menu into the plug-in bar, its
// search reaching the host's tabs, its close button closing the bar.

#include "brivane/plugins/pluginhost.h"
#include "brivane/window/layout/viewarea.h"
#include "tests/support/eventwait.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/qtprinters.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class TavloInHost : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The built library and its descriptor are copied into the fresh home PlugIn folder; a
        // failed copy returns from SetUp before start.
        const QString folder = dirs.home() + QStringLiteral("/PlugIn/");
        QDir().mkpath(folder);
        for (const char *name : {"ExBrivane.so", "ExBrivane.ini"})
            ASSERT_TRUE(
                QFile::copy(builtBinDir() + QStringLiteral("/PlugIn/") + QString::fromLatin1(name),
                            folder + QString::fromLatin1(name)));
        // start runs last so that the start-up scan sees the copied files.
        start();
    }
    QWidget *sideBar() const
    {
        // The plug-in's form is found by its object name inside the plug-in box, so null means it
        // is not docked there.
        return window->viewArea().plugInBox()->findChild<QWidget *>(QStringLiteral("frmMain"));
    }
    template <typename T> T *control(const char *name) const
    {
        return sideBar()->findChild<T *>(QString::fromLatin1(name));
    }
    // Reads the view area's own state rather than the menu item's check mark.
    bool barOpen() const { return window->viewArea().plugInBarOpen(); }
    // What every tab was sent to, tab by tab in the order they were made:
    // the first address takes the blank first tab, the next ones new tabs.
    QStringList opened()
    {
        QStringList addresses;
        for (FakeBrowserView *tab : factory.views())
            addresses += tab->navigations();
        addresses.removeAll(QString());
        return addresses;
    }
};

TEST_F(TavloInHost, SearchingThreeEnginesOpensThreeAddressesInOrder)
{
    const QList<QAction *> &items = window->plugIns().PlugTools();
    // Two items: the placeholder at 0 and the side bar's item at 1.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1]->text(), QStringLiteral("Brivane &ExBar"));
    EXPECT_TRUE(items[1]->isVisible());
    EXPECT_EQ(window->plugIns().table().sideBarSlot, 1);

    items[1]->trigger();
    EXPECT_TRUE(barOpen());
    ASSERT_TRUE(sideBar()) << "docked into PlugInBox";
    // The docked form is sized to fill the whole box.
    EXPECT_EQ(sideBar()->size(), window->viewArea().plugInBox()->size());

    QComboBox *languages = control<QComboBox>("Combo1");
    // setCurrentIndex does not emit activated, so the signal is raised by hand to run the
    // plug-in's handler.
    languages->setCurrentIndex(1);
    Q_EMIT languages->activated(1);
    QTreeWidget *engines = control<QTreeWidget>("Tv1");
    // Three engines are checked by (category, row): rows 1 and 3 of the first category and row 0
    // of the third.
    for (const auto &[category, row] : {std::pair{0, 1}, {0, 3}, {2, 0}})
        engines->topLevelItem(category)->child(row)->setCheckState(0, Qt::Checked);
    control<QLineEdit>("Text1")->setText(QStringLiteral("abc"));
    QTest::mouseClick(control<QPushButton>("SearchButton"), Qt::LeftButton);
    // Addresses reach the host only through its polling, so the test waits up to 3000 ms in the
    // event loop, and on failure prints what did arrive.
    ASSERT_TRUE(waitInEventLoop([this] { return opened().size() >= 3; }, 3000))
        << opened().join(QLatin1Char(' ')).toStdString();
    const QStringList addresses = opened();
    ASSERT_EQ(addresses.size(), 3) << addresses.join(QLatin1Char(' ')).toStdString();
    // The addresses come in the order of the engine table.
    EXPECT_TRUE(addresses[0].endsWith(QStringLiteral("txt_keyword=abc&page_index=0")));
    EXPECT_TRUE(
        addresses[1].endsWith(QStringLiteral("/Titles?qt=abc&col=WW&sv=IS&lk=ip-noframes&nh=10")));
    EXPECT_TRUE(addresses[2].endsWith(QStringLiteral("/mp3ftp.php3?srch=abc&submit=+search+")));
}

TEST_F(TavloInHost, TheCloseButtonClosesTheBarAtTheNextTick)
{
    // With true the history page opens and its menu action is pressed.
    window->plugIns().ShowSideBarPage(PlugInHost::kKeyHistory, true);
    ASSERT_TRUE(barOpen());
    ASSERT_TRUE(sideBar());
    EXPECT_TRUE(window->menus().action(QStringLiteral("menuSideHistory"))->isChecked());
    EXPECT_EQ(window->plugIns().table().shownSlot, 1);

    // The click only posts ClosePlugInBar; the host's timed poll closes the bar, so it is still
    // open right after the click.
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_TRUE(barOpen()) << "closed by the host's poll, not by the click";
    ASSERT_TRUE(waitInEventLoop([this] { return !barOpen(); }, 1000));
    EXPECT_FALSE(window->menus().action(QStringLiteral("menuSideHistory"))->isChecked());
    EXPECT_EQ(window->plugIns().table().shownSlot, 0);
}

TEST_F(TavloInHost, AShortcutClickedInTheFavoritesTreeOpensInTheHost)
{
    // The favorites tree reads this folder, and the shortcut becomes its root's only child.
    dirs.writeFile(QStringLiteral("Favorites/Site.url"),
                   "[InternetShortcut]\r\nURL=http://site.example/\r\n");
    QAction *favorites = window->menus().action(QStringLiteral("menuSideFavorites"));
    ASSERT_NE(favorites, nullptr);
    favorites->trigger();
    ASSERT_TRUE(sideBar());
    QTreeWidget *tree = control<QTreeWidget>("TV");
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 1);
    // A real click at the node's rectangle needs the tree's window exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tree->window()));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(root->child(0)).center());
    ASSERT_TRUE(waitInEventLoop(
        [this] { return opened().contains(QStringLiteral("http://site.example/")); }, 3000))
        << opened().join(QLatin1Char(' ')).toStdString();
}

} // namespace
