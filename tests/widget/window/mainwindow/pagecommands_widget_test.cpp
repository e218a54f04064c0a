// The page commands in the main window over scripted views: where their
// entries stand, what each asks of the current view, and what it shows.

#include "brivane/commands/quicksavename.h"
#include "brivane/controls/findbar.h"
#include "brivane/settings/settingsnames.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/qtprinters.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class PageCommandsWidgetTest : public MainWindowFixture
{
protected:
    // The entries of a menu as "name(shortcut)" and "-" for separators.
    QString entries(const QString &menuName)
    {
        // The entries are read in the menu's own order, so the expected strings below pin both
        // which entries exist and where each one stands.
        QStringList shown;
        for (QAction *entry : window->menus().menu(menuName)->actions()) {
            if (entry->isSeparator()) {
                shown << QStringLiteral("-");
                continue;
            }
            // A submenu entry is named by its menu's object name rather than by its action's. That
            // is how menuSave and menuQuickOpen appear inside the File menu string.
            QString name = entry->menu() ? entry->menu()->objectName() : entry->objectName();
            // Only entries that have a shortcut get the bracket. For example, an action named
            // menuOpen with Ctrl+O becomes "menuOpen(Ctrl+O)".
            if (!entry->shortcut().isEmpty())
                name += QLatin1Char('(') + entry->shortcut().toString() + QLatin1Char(')');
            shown << name;
        }
        return shown.join(QLatin1Char(' '));
    }

    // Loads a page into slot 1 and makes each of the nine commands the menus use answer a status
    // query as supported and enabled.
    FakeBrowserView *loadedView()
    {
        FakeBrowserView *current = view(1);
        load(1, QStringLiteral("http://a.example/page.html"), QStringLiteral("Page"));
        for (int command : {PageCommand::SaveAs, PageCommand::Print, PageCommand::PrintPreview,
                            PageCommand::PageSetup, PageCommand::Properties, PageCommand::Cut,
                            PageCommand::Copy, PageCommand::Paste, PageCommand::SelectAll})
            current->setQueryStatus(command,
                                    PageCommand::StatusSupported | PageCommand::StatusEnabled);
        // The log is cleared after the load and the status setup, so a test sees only the calls
        // caused by its own action.
        current->clearCalls();
        return current;
    }
};

// Each whole-menu string fails on any added, moved or renamed entry, separator or shortcut.
TEST_F(PageCommandsWidgetTest, EntriesStandWhereTheMenusPutThem)
{
    start();
    EXPECT_EQ(entries(QStringLiteral("menuFile")),
              "menuNew menuOpen(Ctrl+O) menuSaveAs(Ctrl+S) menuSave menuQuickSave(F6) "
              "menuQuickOpen - menuClose(Ctrl+W) menuCloseAll(Ctrl+F12) - MenuPageSetup "
              "menuPrint menuPreview - menuBoss(F12) - menuProperties menuOffline menuExitSave "
              "menuExit");
    EXPECT_EQ(entries(QStringLiteral("menuSave")), "menuSaveWoImage menuSaveOnlyText");
    EXPECT_EQ(entries(QStringLiteral("menuQuickOpen")), "menuOpenFolders - menuQuickOpenItem0");
    EXPECT_EQ(entries(QStringLiteral("menuEdit")),
              "menuUndoClose - menuAddToSl2(F8) menuatf2(F9) menuatm2(F7) - menuCut menuCopy "
              "menuPaste - "
              "menuSelectAll(Ctrl+A) - menuFind(Ctrl+F)");
    EXPECT_EQ(entries(QStringLiteral("menuTextSize")),
              "menuLargest menuLarge menuMedium menuSmaller menuSmallest");
    EXPECT_EQ(entries(QStringLiteral("menuPageLanuage")),
              "menuEnCode0 menuEnCode1 menuEnCode2 menuEnCode3 menuEnCode4 menuEnCode5 "
              "menuEnCode6 menuEnCode7 menuEnCode8");
    // Only one run of the View menu is pinned, so entries before or after it may change without
    // failing this test.
    const QString view = entries(QStringLiteral("menuView"));
    EXPECT_NE(view.indexOf(QLatin1String("menuNextTab(F3) - menuTextSize - menuSystemFolder "
                                         "menuPageLanuage - menuSource MenuPageText "
                                         "menuFullScreen(F11)")),
              -1)
        << view.toStdString();
}

// Both refreshes are driven by aboutToShow. Opening File rebuilds the quick-open list from the
// quick-save folder, and opening View reads the text size and encoding marks from the current
// view.
TEST_F(PageCommandsWidgetTest, OpeningTheMenusRefreshesTheQuickOpenListAndTheViewMarks)
{
    start();
    FakeBrowserView *current = loadedView();
    QMenu *quickOpen = window->menus().menu(QStringLiteral("menuQuickOpen"));
    const QString folder = QuickSaveName::folder(configuration->read(Settings::QuickSavePath));
    QDir().mkpath(folder);
    // The '&' in the file name is expected to show doubled and without the .htm extension, so that
    // the menu does not treat it as a mnemonic.
    QFile saved(folder + QStringLiteral("News & Mail.htm"));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    // Saved while the menu was closed: the list shows it once the File menu opens.
    Q_EMIT window->menus().menu(QStringLiteral("menuFile"))->aboutToShow();
    QStringList items;
    for (const QAction *entry : quickOpen->actions())
        if (entry->isVisible() &&
            entry->objectName().startsWith(QLatin1String("menuQuickOpenItem")))
            items << entry->text();
    EXPECT_EQ(items, QStringList{QStringLiteral("News && Mail")});

    // The page is at the largest level in Japanese (EUC): opening View marks both.
    current->setExecResult(PageCommand::Zoom, {PageCommand::Done, {}, QVariant(qint32(4))});
    current->setDocumentCharset(QStringLiteral("euc-jp"));
    Q_EMIT window->menus().menu(QStringLiteral("menuView"))->aboutToShow();
    QStringList marked;
    // Checked entries are collected from both menus, so the expected list requires exactly one
    // mark in each.
    for (const char *menu : {"menuTextSize", "menuPageLanuage"})
        for (const QAction *entry : window->menus().menu(QString::fromLatin1(menu))->actions())
            if (entry->isChecked())
                marked << entry->objectName();
    EXPECT_EQ(marked, (QStringList{QStringLiteral("menuLargest"), QStringLiteral("menuEnCode4")}));
}

// One row of the parameter table: the entry to trigger, the exact call log expected on the view,
// and the argument of its last exec call.
struct CallCase
{
    const char *entry;
    QStringList calls;
    // Compared with QVariant equality, so an invalid QVariant() and kEmpty are not
    // interchangeable; the encoding row expects the invalid one.
    QVariant argument;
};

// Makes gtest name a failing row by its entry instead of dumping its bytes.
void PrintTo(const CallCase &c, std::ostream *out)
{
    *out << c.entry;
}

class PageCommandCallsTest : public PageCommandsWidgetTest,
                             public ::testing::WithParamInterface<CallCase>
{
};

TEST_P(PageCommandCallsTest, RunTheirCommandOnTheCurrentViewAndFocusItWhenTheyShould)
{
    start();
    FakeBrowserView *current = loadedView();
    // The action is triggered as a menu click would trigger it, so the window's own slot for it
    // runs.
    window->menus().action(QString::fromLatin1(GetParam().entry))->trigger();
    EXPECT_EQ(current->calls(), GetParam().calls);
    EXPECT_EQ(current->lastExecArgument(), GetParam().argument);
}

const QVariant kEmpty = QString();

// Print, page setup, preview and the two reduced saves leave focus alone; the other entries end
// with SetFocus on the view. Both reduced saves make the same call and differ only in the
// argument, which is "Text.txt" for the text save. The last lambda turns each entry name into the
// test name suffix.
INSTANTIATE_TEST_SUITE_P(
    Entries, PageCommandCallsTest,
    ::testing::Values(CallCase{"menuPrint", {"ExecWB 6 0"}, kEmpty},
                      CallCase{"MenuPageSetup", {"ExecWB 8 0"}, kEmpty},
                      CallCase{"menuPreview", {"ExecWB 7 0"}, kEmpty},
                      CallCase{"menuSaveAs", {"ExecWB 4 0", "SetFocus"}, kEmpty},
                      CallCase{"menuSaveWoImage", {"ExecWB 4 2"}, kEmpty},
                      CallCase{"menuSaveOnlyText", {"ExecWB 4 2"}, QString("Text.txt")},
                      CallCase{"menuProperties", {"ExecWB 10 0", "SetFocus"}, kEmpty},
                      CallCase{"menuCut", {"ExecWB 11 0", "SetFocus"}, kEmpty},
                      CallCase{"menuCopy", {"ExecWB 12 0", "SetFocus"}, kEmpty},
                      CallCase{"menuPaste", {"ExecWB 13 0", "SetFocus"}, kEmpty},
                      CallCase{"menuSelectAll", {"ExecWB 17 0", "SetFocus"}, kEmpty},
                      CallCase{"menuLarge", {"ExecWB 19 2", "SetFocus"}, QVariant(qint32(3))},
                      CallCase{
                          "menuEnCode4", {"setDocumentCharset x-euc-jp", "SetFocus"}, QVariant()}),
    [](const auto &each) { return std::string(each.param.entry); });

// The message uses the path returned in the exec result, not the suggested name, so it shows where
// the file actually went.
TEST_F(PageCommandsWidgetTest, SavedTextSaysWhereInTheStatusBar)
{
    start();
    FakeBrowserView *current = loadedView();
    current->setExecResult(PageCommand::SaveAs,
                           {PageCommand::Done, {}, QStringLiteral("/home/u/Downloads/Text.txt")});
    window->SaveOnlyText();
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Saved to: /home/u/Downloads/Text.txt"));
}

TEST_F(PageCommandsWidgetTest, FailureShowsErrorAndItsDescription)
{
    start();
    FakeBrowserView *current = loadedView();
    current->setExecResult(PageCommand::Print,
                           {PageCommand::Failed, QStringLiteral("no printer"), {}});
    QString shown;
    // The message box runs its own event loop inside Print. This zero-delay timer fires while the
    // box is open, records its text and accepts it so that Print can return.
    QTimer::singleShot(0, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    window->Print();
    EXPECT_EQ(shown, QStringLiteral("Error: no printer"));
}

// Traced from 4: Larger stays at 4, Smaller steps to 3, and Reset goes to 2 no matter where the
// page stood.
TEST_F(PageCommandsWidgetTest, TextSizeKeysStepFromThePagesLevel)
{
    start();
    FakeBrowserView *current = loadedView();
    window->SetTextSize(4);
    window->TextSizeLarger();
    EXPECT_EQ(current->lastExecArgument(), QVariant(qint32(4))) << "no level above the largest";
    window->TextSizeSmaller();
    EXPECT_EQ(current->lastExecArgument(), QVariant(qint32(3)));
    window->TextSizeReset();
    EXPECT_EQ(current->lastExecArgument(), QVariant(qint32(2)));
}

TEST_F(PageCommandsWidgetTest, OpenFileOpensTheChosenFileAndCancelOpensNothing)
{
    // Set to 0 so the chosen file opens in the current view, where navigations() can see it.
    setNumber("AlwaysOpenNewTab", 0);
    start();
    FakeBrowserView *current = loadedView();
    std::optional<QString> answer;
    FileDialogRequest asked;
    // The shower replaces the real dialog. An empty optional stands for a cancelled dialog, so the
    // first call below must navigate nowhere.
    window->setFileDialogShower([&](const FileDialogRequest &request) {
        asked = request;
        return answer;
    });
    window->OpenLocalFile();
    EXPECT_EQ(asked.title, QStringLiteral("Open file"));
    EXPECT_TRUE(asked.fileMustExist);
    EXPECT_TRUE(current->navigations().isEmpty());

    answer = QStringLiteral("/tmp/page.htm");
    window->OpenLocalFile();
    EXPECT_EQ(current->navigations(), QStringList{QStringLiteral("/tmp/page.htm")});
}

// Before any page has loaded, FindOnPage leaves the bar hidden.
TEST_F(PageCommandsWidgetTest, FindOpensTheBarOnlyOnAPageWithAnAddress)
{
    start();
    window->FindOnPage();
    EXPECT_FALSE(window->findBar().isVisible());
    FakeBrowserView *current = loadedView();
    current->setFindMatches(QStringLiteral("x"), 2);
    // A child's isVisible is true only when its ancestors are shown, so the window is shown before
    // the bar's visibility is checked.
    window->show();
    window->FindOnPage();
    EXPECT_TRUE(window->findBar().isVisible());
    EXPECT_EQ(window->findBar().view(), current);
}

} // namespace
