// The page commands in the real main window with the real engine: the find
// bar, quick save and the Quick Open list, the View menu's marks, and the
// page's source shown through the desktop's program for text files.

#include "brivane/controls/findbar.h"
#include "platform/runtimepaths.h"
#include "tests/integration/window/realwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QWebEngineView>

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

// Stands in for the desktop's program: notes what it was asked to open.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    // Registers this object for file addresses, so a request through QDesktopServices to open a
    // local file calls open() instead of a desktop program; the destructor removes the handler so
    // later tests are not routed to a destroyed object.
    DesktopRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~DesktopRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // Every address handed over, in order: the source test reads entry 0 and then waits for a
    // second one.
    QList<QUrl> opened;

public slots:
    // Found by its name through setUrlHandler, so it must stay a slot taking a QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// "日本語のページ" in Shift-JIS.
const QByteArray kShiftJisText = QByteArray::fromHex("93fa967b8cea82cc8379815b8357");

// With AlwaysOpenNewTab at 0 the tests expect OpenAddress to reuse the current tab: the find-bar
// test has exactly two tabs after one page and one NewTab.
class PageCommandsWindowTest : public RealWindowFixture
{
protected:
    void SetUp() override
    {
        RealWindowFixture::SetUp();
        setNumber("AlwaysOpenNewTab", 0);
    }

    // Can be null, which is why openPage's condition checks it before anything else.
    BrowserView *current() { return window->tabs().currentView(); }

    // Serves the HTML, opens it in the current tab and waits until that view shows exactly this
    // address, is idle and has a document; returns false after the fixture's 15 s timeout, so
    // callers wrap it in ASSERT_TRUE.
    bool openPage(const QString &path, const QByteArray &html)
    {
        server.addHtml(path, html);
        const QString address = server.url(path).toString();
        window->tabs().OpenAddress(address);
        return waitFor([&] {
            return current() && current()->LocationURL() == address && !current()->Busy() &&
                   current()->hasDocument();
        });
    }

    // Looks the action up in the window's command table by object name; it can return null, as the
    // empty-folder test's fallback allows.
    QAction *action(const QString &name) { return window->menus().action(name); }

    // Object names of the checked entries in menu order; tests compare them with a one-element
    // list, so exactly one entry must be marked.
    QStringList checkedEntries(const QString &menuName)
    {
        QStringList checked;
        for (QAction *entry : window->menus().menu(menuName)->actions())
            if (entry->isChecked())
                checked << entry->objectName();
        return checked;
    }

    // Under the test's home folder; the trailing slash lets callers append a file name directly.
    QString quickSaveFolder() { return dirs.home() + QStringLiteral("/QuickSave/"); }
};

TEST_F(PageCommandsWindowTest, FindBarCountsStepsAndEscapeClears)
{
    start();
    ASSERT_TRUE(openPage(QStringLiteral("/fruit.html"),
                         "<title>Fruit</title><p>apple</p><p>apple</p><p>Apple</p>"));
    // Without this second tab, F3 would have nowhere to switch to, and the check that the
    // selection stays put would prove nothing.
    window->tabs().NewTab(); // a second tab for F3 to switch to, were it not the bar's
    ASSERT_EQ(strip().count(), 2);
    const int selected = strip().selectedIndex();
    window->show();
    window->activateWindow();
    FindBar &bar = window->findBar();
    EXPECT_FALSE(bar.isVisible());

    // The page is focused so Ctrl+F is pressed inside the page; focus may settle only after events
    // run, hence the wait for a focus widget.
    current()->SetFocus();
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() != nullptr; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return bar.isVisible(); })) << "Ctrl+F from the page";
    auto *field = bar.findChild<QLineEdit *>(QStringLiteral("FindText"));
    ASSERT_TRUE(field);
    ASSERT_TRUE(waitFor([&] { return field->hasFocus(); }));
    QTest::keyClicks(field, QStringLiteral("apple"));
    // Matching ignores case at first, so "apple" finds all three paragraphs, including "Apple",
    // and the count starts at the first: "1 of 3".
    ASSERT_TRUE(waitFor([&] { return bar.matchesText() == QLatin1String("1 of 3"); }))
        << bar.matchesText().toStdString();
    // Return steps forward (1 to 2), F3 forward again (2 to 3), Shift+Return back (3 to 2).
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return bar.matchesText() == QLatin1String("2 of 3"); }));
    QTest::keyClick(field, Qt::Key_F3);
    ASSERT_TRUE(waitFor([&] { return bar.matchesText() == QLatin1String("3 of 3"); }));
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_TRUE(waitFor([&] { return bar.matchesText() == QLatin1String("2 of 3"); }));
    EXPECT_EQ(strip().selectedIndex(), selected) << "F3 in the field is no tab switch";

    // With Match Case on, "Apple" now matches only the third paragraph: "1 of 1".
    auto *matchCase = bar.findChild<QCheckBox *>(QStringLiteral("FindMatchCase"));
    QTest::mouseClick(matchCase, Qt::LeftButton);
    ASSERT_TRUE(matchCase->isChecked());
    EXPECT_TRUE(field->hasFocus()) << "Enter, F3 and Escape stay with the field";
    field->setText(QStringLiteral("Apple"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return bar.matchesText() == QLatin1String("1 of 1"); }));

    // Escape hides the bar, empties its count and clears the engine's highlight, which the
    // selected text shows; the unchanged address shows Escape did not act as a stop on the page.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(bar.matchesText().isEmpty());
    auto *engine = window->findChild<QWebEngineView *>();
    ASSERT_TRUE(engine);
    ASSERT_TRUE(waitFor([&] { return engine->page()->selectedText().isEmpty(); }))
        << "the highlight is cleared";
    EXPECT_EQ(current()->LocationURL(), server.url(QStringLiteral("/fruit.html")).toString())
        << "Escape closed the bar and stopped nothing";
}

TEST_F(PageCommandsWindowTest, BlankTabsFindAndTranslateDoNothing)
{
    start();
    ASSERT_TRUE(current());
    ASSERT_EQ(current()->LocationURL(), QStringLiteral("about:blank"));
    // On about:blank there is nothing to search, so the bar stays hidden.
    window->FindOnPage();
    EXPECT_FALSE(window->findBar().isVisible());

    // Filled in when the window is built, so not in the command table.
    auto *translate = window->findChild<QAction *>(QStringLiteral("menuRran16"));
    // Looked up among the window's children because the command table does not list it.
    ASSERT_TRUE(translate);
    translate->trigger();
    // A fixed wait, since there is no event to wait for; a translation request would have changed
    // the address or left the view busy.
    QTest::qWait(500);
    EXPECT_EQ(current()->LocationURL(), QStringLiteral("about:blank"));
    EXPECT_FALSE(current()->Busy()) << "a translation was asked for";
}

TEST_F(PageCommandsWindowTest, TextSizeKeysWorkFromThePage)
{
    start();
    ASSERT_TRUE(openPage(QStringLiteral("/size.html"), "<title>Size</title><p>text</p>"));
    window->show();
    window->activateWindow();
    current()->SetFocus();
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() != nullptr; }));
    struct Press
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *marked;
    };
    // Each press and the one size entry expected marked afterwards: Medium to Large, Ctrl+= up
    // again to Largest, Ctrl+Minus down to Large, Ctrl+0 back to Medium, Ctrl+Minus to Smaller.
    const Press presses[] = {
        {Qt::Key_Plus, Qt::ControlModifier, "menuLarge"},
        {Qt::Key_Equal, Qt::ControlModifier, "menuLargest"},
        {Qt::Key_Minus, Qt::ControlModifier, "menuLarge"},
        {Qt::Key_0, Qt::ControlModifier, "menuMedium"},
        {Qt::Key_Minus, Qt::ControlModifier, "menuSmaller"},
    };
    for (const Press &press : presses) {
        QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
        // The marks are read only after an explicit refresh, so each press is followed by one.
        window->RefreshViewMenuMarks();
        EXPECT_EQ(checkedEntries(QStringLiteral("menuTextSize")),
                  QStringList{QString::fromLatin1(press.marked)})
            << QKeySequence(press.key | press.modifiers).toString().toStdString();
    }
}

TEST_F(PageCommandsWindowTest, QuickSaveThenQuickOpenReopensTheSavedPage)
{
    start();
    const QString caption = window->windowTitle();
    // A blank tab writes nothing and leaves the caption as it was; processEvents gives a queued
    // save its chance first.
    window->QuickSave();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QDir(quickSaveFolder()).entryList(QDir::Files).isEmpty())
        << "a blank tab is not saved";
    EXPECT_EQ(window->windowTitle(), caption);

    // A page in another charset than the file's UTF-8 reads back the same.
    LoopbackHttpServer::Page page;
    // The title "a/b:c?" becomes the file name "a_b_c_.htm": "/", ":" and "?" each become "_".
    page.body = "<meta charset=\"shift_jis\"><title>a/b:c?</title><p>Kept for later " +
                kShiftJisText + "</p>";
    page.contentType = "text/html";
    server.addPage(QStringLiteral("/saved.html"), page);
    window->tabs().OpenAddress(server.url(QStringLiteral("/saved.html")).toString());
    ASSERT_TRUE(waitFor([&] { return current()->documentTitle() == QLatin1String("a/b:c?"); }));
    window->QuickSave();
    const QString first = quickSaveFolder() + QStringLiteral("a_b_c_.htm");
    ASSERT_TRUE(waitFor([&] { return QFile::exists(first); }));
    // Success is reported in the window's caption together with the full path.
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Quick Save To: ") + first + QStringLiteral(" succeeded!"));
    QFile saved(first);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray content = saved.readAll();
    EXPECT_THAT(content.toStdString(), HasSubstr("<p>Kept for later"));
    // The saved file ends with CRLF.
    EXPECT_TRUE(content.endsWith("\r\n"));
    // Saving the same title again writes "a_b_c_1.htm" beside it instead of overwriting.
    window->QuickSave();
    ASSERT_TRUE(waitFor([&] { return QFile::exists(quickSaveFolder() + "a_b_c_1.htm"); }));
    // A page without a title is saved as ".htm", with an empty base name.
    ASSERT_TRUE(openPage(QStringLiteral("/untitled.html"), "<p>No title</p>"));
    window->QuickSave();
    ASSERT_TRUE(waitFor([&] { return QFile::exists(quickSaveFolder() + ".htm"); }));

    window->RebuildQuickOpenList();
    QMenu *list = window->menus().menu(QStringLiteral("menuQuickOpen"));
    QStringList shown;
    // Only visible entries named "menuQuickOpenItem..." are counted; their texts drop ".htm"
    // except for the untitled file, shown as ".htm". The list is sorted because menu order is not
    // asserted.
    for (QAction *entry : list->actions())
        if (entry->objectName().startsWith(QLatin1String("menuQuickOpenItem")) &&
            entry->isVisible())
            shown << entry->text();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral(".htm"), QStringLiteral("a_b_c_"),
                                  QStringLiteral("a_b_c_1")}));

    // Moving to a blank page first makes the reopened file a visible change of address.
    window->tabs().OpenAddress(QStringLiteral("about:blank"));
    int item = 0;
    // The item number is the object name's suffix, e.g. "menuQuickOpenItem2" gives 2; it must be
    // above 0, since item 0 is the "(Empty)" entry of an empty folder.
    for (QAction *entry : list->actions())
        if (entry->text() == QLatin1String("a_b_c_"))
            item = entry->objectName().mid(QStringLiteral("menuQuickOpenItem").size()).toInt();
    ASSERT_GT(item, 0);
    window->OpenQuickItem(item);
    // The saved page reopens as the file address of its path.
    const QString reopened = QUrl::fromLocalFile(first).toString();
    ASSERT_TRUE(waitFor([&] { return current()->LocationURL() == reopened && !current()->Busy(); }))
        << current()->LocationURL().toStdString();
    // documentText answers through a callback; the optional tells "no answer yet" apart from empty
    // text, and the Japanese read back proves the Shift-JIS page was stored in a form the engine
    // decodes to the same text.
    std::optional<QString> text;
    current()->documentText([&](const QString &answer) { text = answer; });
    ASSERT_TRUE(waitFor([&] { return text.has_value(); }));
    EXPECT_THAT(text->toStdString(), HasSubstr("Kept for later 日本語のページ"));
}

// Working offline, a page that was not loaded shows our notice in its place:
// Quick Save fails and says so, and writes nothing under the page's name.
TEST_F(PageCommandsWindowTest, QuickSaveOfAPageNotLoadedOfflineFails)
{
    server.addHtml(QStringLiteral("/news.html"), "<title>News</title><p>Today</p>");
    start();
    // Offline is switched on before the page is asked for, so it is never loaded.
    action(QStringLiteral("menuOffline"))->trigger();
    const QString address = server.url(QStringLiteral("/news.html")).toString();
    window->tabs().OpenAddress(address);
    // Waits up to 5 s for the engine's answer and gives an empty string otherwise, so the outer
    // wait simply tries again.
    const auto pageText = [&] {
        std::optional<QString> text;
        current()->documentText([&](const QString &answer) { text = answer; });
        waitFor([&] { return text.has_value(); }, 5000);
        return text.value_or(QString());
    };
    ASSERT_TRUE(waitFor([&] {
        return current()->LocationURL() == address && !current()->Busy() &&
               pageText().contains(QLatin1String("working offline"));
    }));
    const QString caption = window->windowTitle();

    action(QStringLiteral("menuQuickSave"))->trigger();
    waitFor([] { return false; }, 1000); // time for a save that would still come
    // QDir::Hidden also counts dot files, so a save named ".htm" would be caught too.
    EXPECT_TRUE(QDir(quickSaveFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(window->windowTitle(), caption) << "no success reported";
    // The failure is reported only in the status bar.
    EXPECT_THAT(window->statusBar()->currentMessage().toStdString(),
                HasSubstr("Quick Save failed:"));
}

TEST_F(PageCommandsWindowTest, QuickOpenListOfAnEmptyFolderShowsEmptyDisabled)
{
    start();
    // The folder is emptied and recreated so the rebuilt list has no files to show.
    QDir(quickSaveFolder()).removeRecursively();
    QDir().mkpath(quickSaveFolder());
    window->RebuildQuickOpenList();
    QAction *empty = action(QStringLiteral("menuQuickOpenItem0"));
    // The placeholder entry may not be in the command table, so the menu's own children are
    // searched as well.
    if (!empty)
        empty = window->menus()
                    .menu(QStringLiteral("menuQuickOpen"))
                    ->findChild<QAction *>(QStringLiteral("menuQuickOpenItem0"));
    ASSERT_TRUE(empty);
    // An empty folder gives one visible but disabled "(Empty)" entry.
    EXPECT_TRUE(empty->isVisible());
    EXPECT_FALSE(empty->isEnabled());
    EXPECT_EQ(empty->text(), QStringLiteral("(Empty)"));
}

TEST_F(PageCommandsWindowTest, ChosenEncodingAndTextSizeAreMarkedInTheViewMenu)
{
    LoopbackHttpServer::Page page;
    page.body = "<title>JP</title><p>" + kShiftJisText + "</p>";
    // The header names windows-1252 while the bytes are Shift-JIS, so the page is first decoded
    // the wrong way.
    page.contentType = "text/html; charset=windows-1252";
    server.addPage(QStringLiteral("/jp.html"), page);
    start();
    window->tabs().OpenAddress(server.url(QStringLiteral("/jp.html")).toString());
    ASSERT_TRUE(
        waitFor([&] { return current()->documentCharset() == QLatin1String("windows-1252"); }));
    window->RefreshViewMenuMarks();
    // While the header's charset is used, menuEnCode0 is the marked entry, and the text size
    // starts at Medium.
    EXPECT_EQ(checkedEntries(QStringLiteral("menuPageLanuage")), QStringList{"menuEnCode0"});
    EXPECT_EQ(checkedEntries(QStringLiteral("menuTextSize")), QStringList{"menuMedium"});

    // menuEnCode3 decodes the page again as shift_jis, which the wait confirms before the marks
    // are checked.
    action(QStringLiteral("menuEnCode3"))->trigger();
    ASSERT_TRUE(
        waitFor([&] { return current()->documentCharset() == QLatin1String("shift_jis"); }));
    // SetTextSize(0) marks Smallest; two TextSizeLarger steps then go Smallest to Smaller to
    // Medium.
    window->SetTextSize(0);
    window->RefreshViewMenuMarks();
    EXPECT_EQ(checkedEntries(QStringLiteral("menuPageLanuage")), QStringList{"menuEnCode3"});
    EXPECT_EQ(checkedEntries(QStringLiteral("menuTextSize")), QStringList{"menuSmallest"});
    std::optional<QString> text;
    current()->documentText([&](const QString &answer) { text = answer; });
    ASSERT_TRUE(waitFor([&] { return text.has_value(); }));
    EXPECT_EQ(*text, QString::fromUtf8("日本語のページ"));

    window->TextSizeLarger();
    window->TextSizeLarger();
    window->RefreshViewMenuMarks();
    EXPECT_EQ(checkedEntries(QStringLiteral("menuTextSize")), QStringList{"menuMedium"});
}

TEST_F(PageCommandsWindowTest, SourceIsWrittenToCodeTxtAndOpenedOnTheDesktop)
{
    // Created before start() so every open during the window's life is recorded; it is destroyed
    // at the end of the test body, before TearDown.
    DesktopRecorder desktop;
    start();
    ASSERT_TRUE(
        openPage(QStringLiteral("/source.html"), "<title>S</title><p>Some <b>markup</b></p>"));
    // ShowPageSource and ShowPageText both write this same file.
    const QString code = QDir(RuntimePaths::writableProgramFolder()).filePath("Code.txt");
    window->ShowPageSource();
    ASSERT_TRUE(waitFor([&] { return !desktop.opened.isEmpty(); }));
    EXPECT_EQ(desktop.opened.value(0), QUrl::fromLocalFile(code));
    QFile file(code);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray markup = file.readAll();
    EXPECT_THAT(markup.toStdString(), HasSubstr("<p>Some <b>markup</b></p>"));
    // The written markup ends with CRLF.
    EXPECT_TRUE(markup.endsWith("\r\n"));
    // Closed so it can be reopened to read what ShowPageText writes over it.
    file.close();

    window->ShowPageText();
    ASSERT_TRUE(waitFor([&] { return desktop.opened.size() == 2; }));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The page's text alone, tags removed, replaces the markup, and a second open is requested.
    EXPECT_EQ(file.readAll(), QByteArray("Some markup\r\n"));
}

} // namespace

#include "pagecommands_window_test.moc"
