// The options dialog on the real main window: Cancel writes and applies
// nothing, OK stores every page and applies the tab strip and the caption at
// once, option groups with a saved value outside their codes select nothing,
// the previews follow their options, and every page fits in English and in
// Chinese.

#include "brivane/options/advancedpage.h"
#include "brivane/options/generalpage.h"
#include "brivane/options/optionsdialog.h"
#include "brivane/options/proxypage.h"
#include "brivane/options/skinpage.h"
#include "brivane/options/skinpicture.h"
#include "brivane/options/startuppage.h"
#include "brivane/options/stylepage.h"
#include "brivane/options/toolspage.h"
#include "brivane/settings/storedlist.h"
#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabwidthrule.h"
#include "platform/shell/desktopdefaultbrowser.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/qtprinters.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <sqlite3.h>

namespace {

// Short alias for the key under which the dialog's single values are read back.
const QString R = Settings::Root;

// Every value of the store file, with its key, type and bytes, in a stable order.
QString storeDump(const QString &fileName)
{
    sqlite3 *db = nullptr;
    QString dump;
    // Opened read only, so taking a dump never changes the file it compares.
    if (sqlite3_open_v2(QFile::encodeName(fileName).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt *query = nullptr;
        // Ordering by value id keeps two dumps of an unchanged file identical, so a plain string
        // compare shows any write.
        sqlite3_prepare_v2(db,
                           "SELECT k.path, v.name, v.type, hex(v.data) FROM store_value v"
                           " JOIN store_key k ON k.id = v.key ORDER BY v.id",
                           -1, &query, nullptr);
        // If prepare fails, query stays null and the loop is skipped. Each row becomes
        // path|name|type|hexdata followed by a newline.
        while (query && sqlite3_step(query) == SQLITE_ROW)
            for (int column = 0; column < 4; ++column)
                dump += QString::fromUtf8(
                            reinterpret_cast<const char *>(sqlite3_column_text(query, column))) +
                        (column == 3 ? QLatin1Char('\n') : QLatin1Char('|'));
        // Both finalize and close accept a null handle, so a failed open or prepare still ends
        // here.
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return dump;
}

void dropFiles(QWidget *target, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    // A drag-enter goes before the drop, the same pair a real drag delivers, so a widget that
    // accepts only on enter still gets the drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// An environment variable set for one test, given back its value after it.
class ScopedVariable
{
public:
    // Keeps the old value so the destructor can restore it when the test ends, even after a failed
    // assertion.
    ScopedVariable(const char *name, const QString &value) : m_name(name), m_old(qgetenv(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~ScopedVariable() { qputenv(m_name, m_old); }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    // Points at the caller's string, so name must outlive the object; the tests pass literals.
    const char *m_name;
    QByteArray m_old;
};

// Opens the options dialog on the fixture's main window with every box scripted. The yes, answers,
// files and folder fields feed the boxes, and the string lists record what each box was asked.
class OptionsDialogTest : public MainWindowFixture
{
protected:
    // Starts the window and opens the dialog with scripted boxes.
    OptionsDialog &open()
    {
        // start builds the main window only once, so a test that already started it can open the
        // dialog again.
        if (!window)
            start();
        window->OpenOptions();
        OptionsDialog *dialog = window->optionsDialog();
        EXPECT_NE(dialog, nullptr);
        OptionsPrompts &prompts = dialog->prompts();
        prompts.askYesNo = [this](const QString &text) {
            questions << text;
            return yes;
        };
        // Records the suggested first text of each box and answers from answers in order; an empty
        // queue answers like a cancelled box.
        prompts.askText = [this](const QString &, const QString &, const QString &first) {
            defaults << first;
            return answers.isEmpty() ? std::optional<QString>() : answers.takeFirst();
        };
        // Records the starting folder and filter of each file box and returns the next queued
        // path, or an empty path as if cancelled.
        prompts.openFile = [this](const QString &, const QString &initDir, const QString &filter,
                                  const QString &) {
            fileDialogs << initDir + QLatin1Char('|') + filter;
            return files.isEmpty() ? QString() : files.takeFirst();
        };
        // The folder box always answers with folder, which stays empty unless a test sets it.
        prompts.chooseFolder = [this](const QString &) { return folder; };
        return *dialog;
    }

    bool dialogClosed()
    {
        // The dialog deletes itself later, so pending deferred deletes run before asking whether
        // the window still has one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window->optionsDialog() == nullptr;
    }

    QString text(const char *name) { return store->ReadText(R, QString::fromLatin1(name)); }
    NumberRead number(const char *name) { return store->ReadNumber(R, QString::fromLatin1(name)); }

    bool yes = true;
    QStringList answers;
    QStringList files;
    QString folder;
    QStringList questions;
    QStringList defaults;
    QStringList fileDialogs;
};

TEST_F(OptionsDialogTest, CancelAfterChangingEveryPageWritesAndAppliesNothing)
{
    // 0 places the strip at the bottom, which is checked again after Cancel.
    setNumber("Tabposition", 0);
    start();
    // The whole store is dumped before the dialog opens; after Cancel it must match byte for byte.
    const QString before = storeDump(dirs.store());
    const QString prefix = tabs().captionPrefix();
    OptionsDialog &dialog = open();

    dialog.general()->homeField()->setText(QStringLiteral("http://new.example/"));
    dialog.general()->Add();
    dialog.general()->withHomeList()->click();
    dialog.general()->defaultBrowser()->click();
    dialog.general()->quickText()->setText(QStringLiteral("/elsewhere"));
    for (QCheckBox *box : {dialog.advanced()->alwaysNewTab, dialog.advanced()->activateNewTab,
                           dialog.advanced()->closeAllForGroup, dialog.advanced()->doubleClickClose,
                           dialog.advanced()->closeUndo, dialog.advanced()->oneRenderer})
        box->click();
    for (QLineEdit *field : dialog.advanced()->affixes)
        field->setText(QStringLiteral("x"));
    dialog.advanced()->tile->setText(QStringLiteral("Changed"));
    // The two file answers and the one text answer feed the tool Add and the startup AddProgram,
    // in that order.
    files = {QStringLiteral("/usr/bin/tool"), QStringLiteral("/usr/bin/prog")};
    answers = {QStringLiteral("Tool")};
    dialog.toolsPage()->Add();
    dialog.startupPage()->AddProgram();
    StylePage *style = dialog.style();
    style->position->button(1)->click();
    style->tabStyle->button(3)->click();
    style->autoNewLine->click();
    style->autoWidth->click();
    style->spinner->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    style->scrollBars->button(0)->click();
    style->splash->click();
    style->transparent->click();
    dialog.proxyPage()->address()->setText(QStringLiteral("10.0.0.9"));
    dialog.proxyPage()->Add();
    dialog.skinPage()->ClearToolbar();
    dialog.skinPage()->ClearClosebar();

    // Clicked with the mouse, so Cancel runs through the button rather than a direct call.
    QTest::mouseClick(dialog.findChild<QAbstractButton *>(QStringLiteral("CancelButton")),
                      Qt::LeftButton);

    EXPECT_TRUE(dialogClosed());
    EXPECT_EQ(storeDump(dirs.store()), before);
    EXPECT_EQ(window->tabStrip().placement(), TabPlacement::Bottom);
    EXPECT_EQ(tabs().captionPrefix(), prefix);
}

TEST_F(OptionsDialogTest, OkAppliesTabPlacementStyleAndCaptionPrefixToTheWindow)
{
    setNumber("Tabposition", 0);
    OptionsDialog &dialog = open();
    ASSERT_EQ(window->tabStrip().placement(), TabPlacement::Bottom);

    dialog.style()->position->button(1)->click();
    dialog.style()->tabStyle->button(2)->click();
    dialog.advanced()->tile->setText(QStringLiteral("Work"));
    QTest::mouseClick(dialog.findChild<QAbstractButton *>(QStringLiteral("OKButton")),
                      Qt::LeftButton);

    EXPECT_TRUE(dialogClosed());
    EXPECT_EQ(window->tabStrip().placement(), TabPlacement::Top);
    EXPECT_EQ(window->tabStrip().tabStyle(), TabStyle::Buttons);
    // The tile goes in parentheses after the product name in the caption prefix, and the window
    // title starts with it at once.
    EXPECT_EQ(tabs().captionPrefix(), QStringLiteral("Brivane 2001(Work) - "));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Brivane 2001(Work) - ")));
    EXPECT_TRUE(number("Tabposition").is(1));
    EXPECT_TRUE(number("TabStyle").is(2));
    EXPECT_EQ(text("Tile"), QStringLiteral("Work"));
}

TEST_F(OptionsDialogTest, AnEmptyTileGivesTheBareProductPrefix)
{
    store->WriteText(R, QStringLiteral("Tile"), QStringLiteral("Old"));
    OptionsDialog &dialog = open();
    dialog.advanced()->tile->clear();
    dialog.OK();
    // An empty tile drops the parentheses altogether.
    EXPECT_EQ(tabs().captionPrefix(), QStringLiteral("Brivane 2001 - "));
}

TEST_F(OptionsDialogTest, ATabStyleOutsideItsCodesSelectsNothingAndIsNotWritten)
{
    // 0 and 4 lie just outside the codes and 77 far outside them. None checks a button, and OK
    // leaves the saved number as it was.
    for (const int saved : {0, 4, 77}) {
        // The window is started only in the first round; later rounds reopen the dialog on it.
        setNumber("Tabposition", 1);
        setNumber("TabStyle", saved);
        OptionsDialog &dialog = open();
        EXPECT_EQ(dialog.style()->tabStyle->checkedButton(), nullptr) << saved;
        dialog.OK();
        ASSERT_TRUE(dialogClosed());
        EXPECT_TRUE(number("TabStyle").is(saved)) << saved;
        EXPECT_TRUE(number("Tabposition").is(1));
    }
}

TEST_F(OptionsDialogTest, BottomDisablesTheStylesAndKeepsTheSavedStyleSelected)
{
    setNumber("Tabposition", 0);
    setNumber("TabStyle", 3);
    OptionsDialog &dialog = open();
    StylePage *style = dialog.style();

    EXPECT_EQ(style->position->checkedId(), 0);
    EXPECT_EQ(style->tabStyle->checkedId(), 3);
    // At the bottom every style button is disabled, while the saved style stays checked.
    for (QAbstractButton *option : style->tabStyle->buttons())
        EXPECT_FALSE(option->isEnabled());
    EXPECT_EQ(window->tabStrip().placement(), TabPlacement::Bottom);

    // Choosing Bottom again selects the tab look.
    style->position->button(1)->click();
    style->tabStyle->button(2)->click();
    style->position->button(0)->click();
    // Style 2, chosen while the strip was at the top, gives way to 1 once Bottom is picked, and
    // the preview strip shows plain tabs.
    EXPECT_EQ(style->tabStyle->checkedId(), 1);
    EXPECT_EQ(style->preview->tabStyle(), TabStyle::Tabs);
}

TEST_F(OptionsDialogTest, OkStoresEveryPageAndTheLists)
{
    OptionsDialog &dialog = open();
    dialog.general()->setHomePages(
        {QStringLiteral("http://a/"), QStringLiteral("http://b/"), QStringLiteral("http://c/")});
    dialog.general()->homeList()->setCurrentRow(2);
    dialog.general()->Delete();
    dialog.general()->quickText()->setText(QStringLiteral("/data/saved"));
    // The first path answers AddProgram and the second AddGroup. They are stored as EXE0 and NRP1,
    // each index following its place in the startup list.
    files = {QStringLiteral("/usr/bin/prog"), dirs.home() + QStringLiteral("/Grp/news.nrp")};
    dialog.startupPage()->AddProgram();
    dialog.startupPage()->AddGroup();
    dialog.proxyPage()->address()->setText(QStringLiteral("10.0.0.9"));
    dialog.proxyPage()->Add();
    dialog.proxyPage()->address()->setText(QStringLiteral("10.0.0.8"));
    dialog.proxyPage()->port()->clear();
    dialog.proxyPage()->Add();
    // -25 on the bar is stored as TextChar 25, and the strip's caption length becomes 25 at once.
    dialog.style()->spinner->setValue(-25); // the bar holds the number negated
    dialog.advanced()->oneRenderer->click();
    dialog.skinPage()->ClearToolbar();
    dialog.OK();

    EXPECT_EQ(StoredList::read(*store, Settings::HomeKey, QStringLiteral("Home"), 255),
              (QStringList{QStringLiteral("http://a/"), QStringLiteral("http://b/")}));
    EXPECT_EQ(store->ReadText(Settings::StartupKey, QStringLiteral("EXE0")),
              QStringLiteral("/usr/bin/prog"));
    EXPECT_EQ(store->ReadText(Settings::StartupKey, QStringLiteral("NRP1")),
              dirs.home() + QStringLiteral("/Grp/news.nrp"));
    EXPECT_EQ(StoredList::read(*store, Settings::ProxyKey, QStringLiteral("Porxy"), 255),
              QStringList{QStringLiteral("10.0.0.9:80")});
    // A trailing slash is added to the quick save folder when it is stored.
    EXPECT_EQ(text("QuickSavePath"), QStringLiteral("/data/saved/"));
    EXPECT_TRUE(number("TextChar").is(25));
    EXPECT_EQ(tabs().captionLength(), 25);
    EXPECT_TRUE(number("OneRendererPerSite").is(1));
    EXPECT_EQ(text("ToolbarSkin"), QString());
}

TEST_F(OptionsDialogTest, ToolPromptsAddSeparatorsAndStopADropAtAnEmptyAnswer)
{
    OptionsDialog &dialog = open();
    ToolsPage *page = dialog.toolsPage();
    files = {QStringLiteral("/opt/editor.exe")};
    // The answer "-" makes the tool a separator whose path is also stored as "-".
    answers = {QStringLiteral("-")};
    page->Add();
    // The suggested name is the file name without folder or extension.
    EXPECT_EQ(defaults, QStringList{QStringLiteral("editor")});
    page->captions()->setCurrentRow(0);
    page->Updata();
    EXPECT_EQ(defaults.size(), 1) << "a separator is not renamed";

    // Three dropped files meet three answers. The empty second answer stops the drop, so /b and /c
    // are never added and "Third" is left unused.
    answers = {QStringLiteral("First"), QString(), QStringLiteral("Third")};
    page->dropFiles({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")});
    EXPECT_EQ(page->tools(), (QList<ToolEntry>{{QStringLiteral("-"), QStringLiteral("-")},
                                               {QStringLiteral("First"), QStringLiteral("/a")}}));
}

TEST_F(OptionsDialogTest, HomePageUpdataWithoutSelectionAsksAndChangesNothing)
{
    OptionsDialog &dialog = open();
    GeneralPage *page = dialog.general();
    page->setHomePages({QStringLiteral("http://a/")});
    page->homeList()->setCurrentRow(-1);
    page->homeField()->setText(QStringLiteral("http://z/"));
    // With no row selected, Updata asks one question and leaves the list as it was.
    page->Updata();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(page->homePages(), QStringList{QStringLiteral("http://a/")});
    // The javascript: address is refused by the list and the http one is appended.
    page->dropOnList(QStringLiteral("javascript:location.reload()"));
    page->dropOnList(QStringLiteral("http://dropped/"));
    EXPECT_EQ(page->homePages(),
              (QStringList{QStringLiteral("http://a/"), QStringLiteral("http://dropped/")}));
}

TEST_F(OptionsDialogTest, PreviewStripFollowsLookRowsAndTheWidthRule)
{
    OptionsDialog &dialog = open();
    // A fixed size gives the preview a known width for the width rule.
    dialog.resize(700, 600);
    dialog.showPage(QStringLiteral("KeyStyle"));
    QCoreApplication::processEvents();
    StylePage *style = dialog.style();
    style->position->button(1)->click();
    style->autoWidth->setChecked(true);
    style->tabStyle->button(2)->click();

    // The rule works in twips: with automatic width, the fixed tab width is the client width in
    // twips less 100, turned back into pixels.
    const int clientTwips = TabWidthRule::twipsFromPixels(style->preview->clientRect().width());
    EXPECT_EQ(style->preview->fixedTabWidth(), TabWidthRule::pixelsFromTwips(clientTwips - 100));
    style->autoWidth->setChecked(false);
    // Without automatic width the preview has no fixed tab width.
    EXPECT_EQ(style->preview->fixedTabWidth(), std::nullopt);
    style->autoNewLine->setChecked(false);
    EXPECT_FALSE(style->preview->multiRow());
    style->autoNewLine->setChecked(true);
    EXPECT_TRUE(style->preview->multiRow());
}

TEST_F(OptionsDialogTest, TitleSpinnerStartsAtTheSavedLengthAndStopsAt25)
{
    setNumber("TextChar", 10);
    OptionsDialog &dialog = open();
    dialog.show();
    dialog.showPage(QStringLiteral("KeyStyle"));
    QCoreApplication::processEvents();
    StylePage *style = dialog.style();
    QScrollBar *spinner = style->spinner;
    EXPECT_EQ(style->titleLength->text(), QStringLiteral("10"));

    // The arrows where the style draws them, the keys and the wheel: up
    // raises the number, down lowers it.
    QStyleOptionSlider option;
    // An option filled like the bar's own lets the current style report where it draws the two
    // arrows, so the clicks land on them in any style.
    option.initFrom(spinner);
    option.orientation = Qt::Vertical;
    option.subControls = QStyle::SC_All;
    option.minimum = spinner->minimum();
    option.maximum = spinner->maximum();
    option.sliderPosition = option.sliderValue = spinner->value();
    option.singleStep = option.pageStep = 1;
    const auto arrow = [&](QStyle::SubControl control) {
        return spinner->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, control, spinner)
            .center();
    };
    const QPoint up = arrow(QStyle::SC_ScrollBarSubLine);
    const QPoint down = arrow(QStyle::SC_ScrollBarAddLine);
    // The arrow that subtracts is drawn above the one that adds. Clicking it raises the shown
    // number because the bar holds the number negated.
    ASSERT_LT(up.y(), down.y());
    QTest::mouseClick(spinner, Qt::LeftButton, {}, up);
    EXPECT_EQ(style->titleLength->text(), QStringLiteral("11")) << "upper arrow";
    QTest::mouseClick(spinner, Qt::LeftButton, {}, down);
    // Two clicks down from 11 give 9.
    QTest::mouseClick(spinner, Qt::LeftButton, {}, down);
    EXPECT_EQ(style->titleLength->text(), QStringLiteral("9")) << "lower arrow";
    QTest::keyClick(spinner, Qt::Key_Up);
    EXPECT_EQ(style->titleLength->text(), QStringLiteral("10")) << "key Up";
    // A delta of 120 is one notch forward and raises 10 to 11.
    QWheelEvent wheel(QPointF(spinner->rect().center()),
                      spinner->mapToGlobal(spinner->rect().center()), {}, QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(spinner, &wheel);
    EXPECT_EQ(style->titleLength->text(), QStringLiteral("11")) << "wheel up";
    // Twenty clicks up from 11 would pass 25, but the number stops there.
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(spinner, Qt::LeftButton, {}, up);
    EXPECT_EQ(style->titleLength->text(), QStringLiteral("25"));
}

TEST_F(OptionsDialogTest, ScrollBarPreviewFollowsTheOptions)
{
    // With these two values the preview starts in TheaterMode, and the border box comes back
    // checked once scroll bars are on.
    setNumber("BrowserStyle", 1);
    setNumber("Bordersolid", 1);
    OptionsDialog &dialog = open();
    StylePage *style = dialog.style();
    auto *view = qobject_cast<FakeBrowserView *>(style->previewView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->navigations().contains(StylePage::previewAddress()));
    EXPECT_TRUE(view->TheaterMode());

    // Scroll bar option 0 hides the border box and leaves TheaterMode.
    style->scrollBars->button(0)->click();
    EXPECT_TRUE(style->border->isHidden());
    EXPECT_FALSE(view->TheaterMode());
    style->scrollBars->button(1)->click();
    EXPECT_FALSE(style->border->isHidden());
    EXPECT_TRUE(style->border->isChecked());
    // Unchecked it shows the page without the border; checked again the
    // border is set on the page's body.
    view->finishLoad(StylePage::previewAddress(), QString());
    // Baseline count: unchecking adds no border, and checking again adds exactly one, one pixel
    // wide.
    const qsizetype borders = view->bodyBorders().size();
    style->border->click();
    EXPECT_EQ(view->bodyBorders().size(), borders);
    EXPECT_TRUE(view->TheaterMode());
    style->border->click();
    ASSERT_EQ(view->bodyBorders().size(), borders + 1);
    EXPECT_EQ(view->bodyBorders().last().width, 1);
}

TEST_F(OptionsDialogTest, DroppedPicturesBecomeSkinsAndOtherFilesChangeNothing)
{
    const QString picture = dirs.root() + QStringLiteral("/band.png");
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    const QString textFile = dirs.writeFile(QStringLiteral("notes.txt"), "not a picture");
    OptionsDialog &dialog = open();
    SkinPage *skins = dialog.skinPage();
    const QString savedToolbar = skins->toolbarSkin();

    // A file that is not a picture leaves the saved skin as it was.
    dropFiles(skins->toolbarPreview(), {textFile});
    EXPECT_EQ(skins->toolbarSkin(), savedToolbar);
    // From a mixed drop the picture is taken and the preview shows its 8 by 4 size.
    dropFiles(skins->toolbarPreview(), {picture, textFile});
    EXPECT_EQ(skins->toolbarSkin(), picture);
    EXPECT_EQ(skins->toolbarPreview()->picture().size(), QSize(8, 4));
    dropFiles(skins->closebarPreview(), {textFile});
    EXPECT_NE(skins->closebarSkin(), textFile);
    dropFiles(skins->closebarPreview(), {picture});
    EXPECT_EQ(skins->closebarSkin(), picture);

    dialog.OK();
    EXPECT_EQ(text("ToolbarSkin"), picture);
    EXPECT_EQ(text("ClosebarSkin"), picture);
}

TEST_F(OptionsDialogTest, TheTabStripBringsItsPageForwardAndTheSkinPageLoadsThePictures)
{
    const QString picture = dirs.root() + QStringLiteral("/skin.png");
    QImage image(6, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    store->WriteText(R, QStringLiteral("ToolbarSkin"), picture);
    OptionsDialog &dialog = open();
    EXPECT_EQ(dialog.currentKey(), QStringLiteral("KeyGeneral"));
    // Pictures load only once the skin page is brought forward, so the preview is still empty
    // here.
    EXPECT_TRUE(dialog.skinPage()->toolbarPreview()->picture().isNull());

    auto *strip = dialog.findChild<QTabBar *>(QStringLiteral("TabStrip1"));
    ASSERT_NE(strip, nullptr);
    // Index 7 on the strip brings the skin page forward, and that is when the saved picture loads.
    strip->setCurrentIndex(7);
    EXPECT_EQ(dialog.currentKey(), QStringLiteral("KeySkin"));
    EXPECT_EQ(dialog.skinPage()->toolbarPreview()->picture().size(), QSize(6, 3));
    // An unknown key leaves the current page as it was.
    dialog.showPage(QStringLiteral("KeyNoSuchPage"));
    EXPECT_EQ(dialog.currentKey(), QStringLiteral("KeySkin"));
}

// The box follows the desktop's registration, made from the menu here, and
// OK leaves the registration alone unless the box was changed.
TEST_F(OptionsDialogTest, TheDefaultBrowserBoxShowsTheRegistrationAndOkKeepsItUnlessChanged)
{
    // The XDG folders point into the temporary root, so the registration is made and read there.
    const ScopedVariable data("XDG_DATA_HOME", dirs.root() + QStringLiteral("/xdg-data"));
    const ScopedVariable config("XDG_CONFIG_HOME", dirs.root() + QStringLiteral("/xdg-config"));
    const auto registered = [] {
        return DesktopDefaultBrowser::isDefault(DesktopDefaultBrowser::Folders::fromEnvironment());
    };
    start();
    // The menu registers the program before the dialog is ever opened.
    window->menus().action(QStringLiteral("menuDefauleBrowser"))->trigger();
    ASSERT_TRUE(registered());

    struct Step
    {
        const char *what;
        bool clickBox;
        bool shown;
        bool after;
    } steps[] = {
        {"OK after Make As Default Browser", false, true, true},
        {"the box unchecked", true, true, false},
        {"OK while not registered", false, false, false},
        {"the box checked", true, false, true},
    };
    // Each step opens the dialog, checks what the box shows, clicks it if asked, presses OK and
    // checks the registration; each step starts where the one before left off.
    for (const Step &step : steps) {
        OptionsDialog &dialog = open();
        EXPECT_EQ(dialog.general()->defaultBrowser()->isChecked(), step.shown) << step.what;
        if (step.clickBox)
            QTest::mouseClick(dialog.general()->defaultBrowser(), Qt::LeftButton, {},
                              QPoint(8, dialog.general()->defaultBrowser()->height() / 2));
        QTest::mouseClick(dialog.findChild<QAbstractButton *>(QStringLiteral("OKButton")),
                          Qt::LeftButton);
        ASSERT_TRUE(dialogClosed()) << step.what;
        EXPECT_EQ(registered(), step.after) << step.what;
    }
}

TEST_F(OptionsDialogTest, OneDialogAtATimeEscapeCancelsEnterIsOk)
{
    OptionsDialog &dialog = open();
    // A second OpenOptions while one dialog is open keeps that same dialog.
    window->OpenOptions();
    EXPECT_EQ(window->optionsDialog(), &dialog);
    dialog.advanced()->tile->setText(QStringLiteral("Escaped"));
    // Escape in a field cancels the whole dialog, so the typed tile is not stored.
    QTest::keyClick(dialog.advanced()->tile, Qt::Key_Escape);
    ASSERT_TRUE(dialogClosed());
    EXPECT_NE(text("Tile"), QStringLiteral("Escaped"));

    OptionsDialog &again = open();
    again.advanced()->tile->setText(QStringLiteral("Entered"));
    // Return in the tile field, which has no Add button beside it, acts as OK and stores the text.
    QTest::keyClick(again.advanced()->tile, Qt::Key_Return);
    ASSERT_TRUE(dialogClosed());
    EXPECT_EQ(text("Tile"), QStringLiteral("Entered"));
}

// An emptied Quick Save field keeps the default folder: the next Quick Save
// goes there, not to the file system's root.
TEST_F(OptionsDialogTest, AnEmptiedQuickSaveFieldKeepsTheDefaultFolder)
{
    OptionsDialog &dialog = open();
    dialog.general()->quickText()->clear();
    dialog.OK();
    ASSERT_TRUE(dialogClosed());
    // An emptied field is not stored as the root folder.
    EXPECT_NE(text("QuickSavePath"), QStringLiteral("/"));

    load(1, QStringLiteral("http://a.example/page.html"), QStringLiteral("Kept"));
    view(1)->setDocument(QStringLiteral("<p>kept</p>"), QStringLiteral("kept"),
                         QStringLiteral("utf-8"));
    window->menus().action(QStringLiteral("menuQuickSave"))->trigger();
    // The file is named after the page title Kept, with an .htm ending, in the default folder.
    const QString saved = configuration->defaultQuickSavePath() + QStringLiteral("Kept.htm");
    // The test waits up to five seconds for the file, since it may appear only after the menu
    // action returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(saved); }, 5000)) << saved.toStdString();
}

// Enter in a field with an Add button beside it adds what was typed and
// leaves the dialog open; OK afterwards stores the list with the entry.
TEST_F(OptionsDialogTest, EnterInAFieldWithAnAddButtonAdds)
{
    OptionsDialog &dialog = open();
    dialog.show();
    struct Field
    {
        const char *page;
        QLineEdit *field;
        const char *typed;
    } fields[] = {
        {"KeyGeneral", dialog.general()->homeField(), "http://typed.example/"},
        {"KeyPorxy", dialog.proxyPage()->address(), "10.0.0.7"},
    };
    for (const Field &f : fields) {
        dialog.showPage(QString::fromLatin1(f.page));
        f.field->setFocus();
        QTest::keyClicks(f.field, QString::fromLatin1(f.typed));
        QTest::keyClick(f.field, Qt::Key_Return);
        // Enter must not close the dialog as OK would.
        ASSERT_FALSE(dialogClosed()) << f.page << " closed by Enter";
        EXPECT_TRUE(f.field->text().isEmpty()) << f.page << " the field is emptied into the list";
    }
    EXPECT_TRUE(dialog.general()->homePages().contains(QStringLiteral("http://typed.example/")));
    EXPECT_TRUE(dialog.proxyPage()->proxies().contains(QStringLiteral("10.0.0.7:80")));
}

// Every control of every page gets at least the room it asks for, and the
// dialog fits a 1024 by 768 screen, in English and in simplified Chinese.
TEST_F(OptionsDialogTest, EveryPageFitsInEnglishAndChinese)
{
    // The shipped language files are copied into the temporary home, so the measured texts are the
    // real ones.
    const QDir shipped(QStringLiteral(BRIVANE_LANGUAGE_DIR));
    QDir().mkpath(dirs.home() + QStringLiteral("/Language"));
    for (const QString &name : shipped.entryList({QStringLiteral("*.ini")}))
        QFile::copy(shipped.filePath(name), dirs.home() + QStringLiteral("/Language/") + name);
    start();
    for (const int index : {0, 2}) {
        language->ChangeLanguage(index);
        OptionsDialog &dialog = open();
        dialog.show();
        for (const char *name : {"KeyGeneral", "KeyAdvanced", "KeyPlugIn", "KeyTools", "KeyStartup",
                                 "KeyStyle", "KeyPorxy", "KeySkin"}) {
            const QString key = QString::fromLatin1(name);
            dialog.showPage(key);
            QCoreApplication::processEvents();
            // The limits include the window frame.
            EXPECT_LE(dialog.frameGeometry().width(), 1024) << index;
            EXPECT_LE(dialog.frameGeometry().height(), 768) << index;
            for (QWidget *control : dialog.findChildren<QWidget *>()) {
                // Only visible labels, buttons and group boxes are measured.
                if (!control->isVisible() || (!qobject_cast<QLabel *>(control) &&
                                              !qobject_cast<QAbstractButton *>(control) &&
                                              !qobject_cast<QGroupBox *>(control)))
                    continue;
                const QSize wanted = control->minimumSizeHint();
                EXPECT_GE(control->width(), wanted.width())
                    << index << ' ' << key.toStdString() << ' '
                    << control->objectName().toStdString();
                // A control whose height depends on its width must get the height for its actual
                // width, not just its minimum hint.
                const int height = control->hasHeightForWidth()
                                       ? control->heightForWidth(control->width())
                                       : wanted.height();
                EXPECT_GE(control->height(), height) << index << ' ' << key.toStdString() << ' '
                                                     << control->objectName().toStdString();
            }
        }
        if (index == 2) {
            // Under index 2 the title must differ from the English one, showing that the dialog
            // was translated.
            EXPECT_NE(dialog.windowTitle(), QStringLiteral("Brivane Options"));
        }
        dialog.close();
        ASSERT_TRUE(dialogClosed());
    }
}

} // namespace
