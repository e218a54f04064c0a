// The drop box as the main window shows and hides it: the start-up shows it
// when "DragTool" is 1, Tools > "&DragTool" and the box's own "&Exit" hide it
// and write 0, and closing the program keeps 1 with the box's place and list
// (and closes the About box too).

#include "brivane/commands/commandtable.h"
#include "brivane/desktop/dropboxwindow.h"
#include "brivane/desktop/quicktextstore.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/unit/language/languagetestsupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QUrl>

namespace {

// Each test seeds the stored "DragTool" number, starts the fixture's main window and then checks
// three things that must agree: the window's dropBox() pointer, the checked state of the Tools
// menu's menuDrag action, and the number read back from the settings store. startWith has to run
// before anything touches window, because it writes the setting first and only then starts. After
// any hide, settle runs before dropBox() is checked for null, so that the deleted box is really
// gone. The command table test needs no window, only the static lookup from toolbar key to menu
// entry.
class DropBoxToggleTest : public MainWindowFixture
{
protected:
    void startWith(int dragTool)
    {
        // Written before start() so that the window's start-up reads 1 or 0 and decides from it
        // whether to show the box.
        setNumber("DragTool", dragTool);
        start();
        // Ending the program in a test only stops the wait.
        window->setProgramEnd([] {});
    }

    // Lets queued calls run and closed windows go.
    static void settle()
    {
        QCoreApplication::processEvents();
        // No event loop is running here, so objects scheduled with deleteLater are deleted only by
        // this explicit pass; without it a hidden box could still be found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The result is compared with is(0) or is(1) after each toggle, so every test sees what the
    // window actually wrote.
    NumberRead dragTool() { return store->ReadNumber(Settings::Root, QStringLiteral("DragTool")); }
    // Found by object name: the same "menuDrag" name that the command table maps the toolbar key
    // "KeyDrag" to.
    QAction *menuDrag() { return window->menus().action(QStringLiteral("menuDrag")); }
};

TEST_F(DropBoxToggleTest, TheCommandTableGivesTheToolbarKey)
{
    const CommandEntry *entry = findByToolbarKey("KeyDrag");
    ASSERT_TRUE(entry);
    EXPECT_STREQ(entry->objectName, "menuDrag");
    EXPECT_STREQ(entry->parent, "menuTools");
    const CommandEntry *about = findByObjectName("menuAbout");
    ASSERT_TRUE(about);
    // The parent name is compared exactly, so the capital M in "MenuHelp" matters, unlike the
    // lower-case "menuTools" above.
    EXPECT_STREQ(about->parent, "MenuHelp");
}

TEST_F(DropBoxToggleTest, ShownAtStartWhenDragToolIsOneAndHiddenByTheMenu)
{
    startWith(1);
    ASSERT_TRUE(window->dropBox());
    EXPECT_TRUE(window->dropBox()->isVisible());
    // The box must be a child widget of the main window, not a free top-level window.
    EXPECT_EQ(window->dropBox()->parentWidget(), window.get());
    EXPECT_TRUE(menuDrag()->isChecked());

    // The first trigger hides the box and writes 0; the second, which needs no settle because
    // nothing is deleted, creates it again and writes 1.
    menuDrag()->trigger();
    settle();
    EXPECT_FALSE(window->dropBox());
    EXPECT_FALSE(menuDrag()->isChecked());
    EXPECT_TRUE(dragTool().is(0));

    menuDrag()->trigger();
    ASSERT_TRUE(window->dropBox());
    EXPECT_TRUE(menuDrag()->isChecked());
    EXPECT_TRUE(dragTool().is(1));
}

TEST_F(DropBoxToggleTest, TheBoxsHelpOpensTheHelpPagesSectionOnIt)
{
    startWith(1);
    ASSERT_TRUE(window->dropBox());
    // Earlier navigations are cleared so that the comparison below sees only the one openHelp
    // makes.
    view(1)->clearCalls();
    window->dropBox()->openHelp();
    QUrl help = QUrl::fromLocalFile(dirs.home() + QStringLiteral("/Help/Help.htm"));
    help.setFragment(QStringLiteral("dropbox"));
    EXPECT_EQ(view(1)->navigations(), QStringList{help.toString()});

    // The shipped page is found in the source tree through BRIVANE_SOURCE_DIR and must carry an h2
    // with that id, so the fragment lands on a real section.
    QFile shipped(qEnvironmentVariable("BRIVANE_SOURCE_DIR") +
                  QStringLiteral("/programdir/Help/Help.htm"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_TRUE(shipped.readAll().contains("<h2 id=\"dropbox\">"));
}

TEST_F(DropBoxToggleTest, TheBoxSpeaksTheActiveLanguage)
{
    writeLanguageFile(dirs, QStringLiteral("bveng.ini"), "[Info]\r\nLanguage=English\r\n");
    writeLanguageFile(dirs, QStringLiteral("bvchs.ini"),
                      "[Info]\r\nLanguage=SC\r\n\r\n[String]\r\n"
                      "&Open with Brivane=SC &Open\r\n&Exit=SC &Exit\r\n");
    // Starting with 0 means the box is first built by the trigger below, after the language has
    // changed, so its captions come from the SC file.
    startWith(0);
    // A negative index means the catalog did not list bvchs.ini.
    const int chinese = catalogIndexOf(language->catalog(), QStringLiteral("bvchs.ini"));
    ASSERT_GE(chinese, 0);
    language->ChangeLanguage(chinese);
    menuDrag()->trigger();
    ASSERT_TRUE(window->dropBox());
    EXPECT_EQ(window->dropBox()->menu()->defaultAction()->text(), QStringLiteral("SC &Open"));
    EXPECT_EQ(window->dropBox()->menu()->actions().last()->text(), QStringLiteral("SC &Exit"));
}

TEST_F(DropBoxToggleTest, NotShownWhenDragToolIsZero)
{
    startWith(0);
    EXPECT_FALSE(window->dropBox());
    EXPECT_FALSE(menuDrag()->isChecked());
}

TEST_F(DropBoxToggleTest, TheBoxsExitHidesItAndWritesZero)
{
    startWith(1);
    DropBoxWindow *box = window->dropBox();
    ASSERT_TRUE(box);
    box->list()->addItem(QStringLiteral("kept at exit"));
    // The list item is added before Exit, so the check below proves that Exit also saves the list.
    box->menu()->findChild<QAction *>(QStringLiteral("ExitMenu"))->trigger();
    settle();
    EXPECT_FALSE(window->dropBox());
    EXPECT_FALSE(menuDrag()->isChecked());
    EXPECT_TRUE(dragTool().is(0));
    QuickTextStore quick(*configuration);
    EXPECT_EQ(quick.load(), QStringList({"kept at exit"}));
}

TEST_F(DropBoxToggleTest, ClosingTheProgramKeepsTheBoxForTheNextStart)
{
    startWith(1);
    DropBoxWindow *box = window->dropBox();
    ASSERT_TRUE(box);
    box->move(150, 90);
    box->list()->addItem(QStringLiteral("https://example.org/"));
    window->ShowAbout();
    auto *about = window->findChild<QWidget *>(QStringLiteral("frmAbout"));
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    window->close();
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(dragTool().is(1));
    QuickTextStore quick(*configuration);
    EXPECT_EQ(quick.load(), QStringList({"https://example.org/"}));
    // The stored place is 15 times the moved position: 150 becomes 2250 and 90 becomes 1350.
    EXPECT_EQ(quick.place(), std::optional(QPoint(2250, 1350)));
}

} // namespace
