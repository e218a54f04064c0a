// The page commands of the view on the real engine: printing into a PDF
// file and the preview, the three saves, find, the text size level query
// and a forced encoding.

#include "viewtestbed.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>

#include <gmock/gmock.h>

#include <memory>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The file's bytes, or empty if it cannot be opened, so polls keep waiting while a file is not
// written yet.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 1x1 PNG picture.
const QByteArray kPicture =
    QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQG"
                           "AhKmMIQAAAABJRU5ErkJggg==");

// Fixture giving a loaded fruit page, the download folder and a find that waits for its answer.
class PageCommandsTest : public ViewTestBed
{
protected:
    // A page of `paragraphs` paragraphs with a picture and an apple in each.
    BrowserView *loadedPage(int paragraphs = 3)
    {
        // For paragraphs = 3 the body holds three "An apple a day, paragraph N." lines plus "Apple
        // pie.", four apples ignoring case, which the find test counts on.
        QByteArray html = "<html><head><title>Fruit</title></head><body><img src=\"pic.png\">";
        for (int i = 0; i < paragraphs; ++i)
            html += "<p>An apple a day, paragraph " + QByteArray::number(i) + ".</p>";
        // Without its closing tags, which the page's markup gains.
        html += "<p>Apple pie.</p>";
        // The size of what the server sends; the properties test expects this number, not the size
        // of the markup the engine builds.
        pageBytes = html.size();
        server.addHtml(QStringLiteral("/fruit.html"), html);
        LoopbackHttpServer::Page picture;
        picture.body = kPicture;
        picture.contentType = "image/png";
        // The picture is served so that a full save has a file to write beside the page.
        server.addPage(QStringLiteral("/pic.png"), picture);
        BrowserView *view = createView();
        EXPECT_TRUE(load(view, server.url(QStringLiteral("/fruit.html"))));
        return view;
    }
    qsizetype pageBytes = 0;

    // The folder is created on each call because a test below deletes it.
    static QString downloads()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        QDir().mkpath(folder);
        return folder;
    }

    // Runs findText and waits for its callback; {-1, -1} is returned if none came, which fails any
    // count or position check.
    static FindMatches find(BrowserView *view, const QString &text, bool backward = false,
                            bool matchCase = false)
    {
        std::optional<FindMatches> found;
        view->findText(text, backward, matchCase, [&](FindMatches matches) { found = matches; });
        EXPECT_TRUE(waitFor([&] { return found.has_value(); }));
        return found.value_or(FindMatches{-1, -1});
    }
};

// Counts page objects: "/Type /Page" followed by any character but s, so the "/Type /Pages" tree
// node is not counted; a file holding "/Type /Pages" and two "/Type /Page" objects gives 2.
int pdfPageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

TEST_F(PageCommandsTest, PrintsIntoAPdfFileWithoutAPrompt)
{
    BrowserView *view = loadedPage(200);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    const PageCommandResult result =
        view->ExecWB(PageCommand::Print, PageCommand::OptionDontPrompt, pdf);
    EXPECT_FALSE(result.failed()) << result.description.toStdString();
    // The result names the file that was written.
    EXPECT_EQ(result.output.toString(), pdf);
    const QByteArray written = readAll(pdf);
    ASSERT_TRUE(written.startsWith("%PDF"));
    EXPECT_GE(pdfPageCount(written), 2) << "two hundred paragraphs do not fit one page";

    // A path inside a folder that does not exist cannot be written, so the command reports Failed.
    const PageCommandResult failed = view->ExecWB(PageCommand::Print, PageCommand::OptionDontPrompt,
                                                  folder.filePath("missing/x.pdf"));
    EXPECT_EQ(failed.code, PageCommand::Failed) << "a file that cannot be written is a failure";
}

TEST_F(PageCommandsTest, PreviewShowsThePagesOfThePage)
{
    BrowserView *view = loadedPage(60);
    int pages = -1;
    bool previewShown = false;
    // The preview is modal: look at it from the event loop it runs.
    QTimer poll;
    // Runs inside the preview's own event loop, since ExecWB does not return while the dialog is
    // open.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        previewShown = true;
        auto *preview = dialog->findChild<QPrintPreviewWidget *>();
        // The preview lays pages out after it appears, so the dialog is rejected only once it
        // shows at least one page.
        if (preview && preview->pageCount() > 0) {
            pages = preview->pageCount();
            dialog->reject();
        }
    });
    poll.start(100);
    // Any modal dialog still open after a minute is closed, so the test ends instead of hanging.
    QTimer::singleShot(60000, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    ASSERT_TRUE(view->QueryStatusWB(PageCommand::PrintPreview) & PageCommand::StatusEnabled);
    view->ExecWB(PageCommand::PrintPreview, PageCommand::OptionDefault);
    // ExecWB has returned, which happens only after the dialog closed.
    EXPECT_TRUE(previewShown);
    EXPECT_GE(pages, 2) << "sixty paragraphs do not fit one page";
}

// Runs `act` on the modal dialog of type D that the command opens, then closes it.
template <typename D>
bool onModalDialog(const std::function<void()> &command, const std::function<void(D *)> &act)
{
    // Set once the dialog is found and act runs; checking it keeps act to a single run while the
    // dialog stays open.
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget()); dialog && !seen) {
            seen = true;
            act(dialog);
        }
    });
    poll.start(50);
    // Called with the timer already running: a modal command blocks here, and the poll fires from
    // the dialog's own loop.
    command();
    // Also covers commands that return before their dialog ends, by waiting until no modal widget
    // remains; false is returned if the dialog never appeared.
    ViewTestBed::waitFor([&] { return seen && !QApplication::activeModalWidget(); });
    return seen;
}

TEST_F(PageCommandsTest, PrintingThroughThePrintDialogPrintsThePages)
{
    BrowserView *view = loadedPage(200);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    ASSERT_TRUE(onModalDialog<QPrintDialog>(
        [view] { view->ExecWB(PageCommand::Print, PageCommand::OptionDefault); },
        [&pdf](QPrintDialog *dialog) {
            // The user picks printing into a file.
            auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
            auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
            ASSERT_TRUE(printers && file);
            // Selects the last entry of the printer list, with the output file name filled in
            // below.
            printers->setCurrentIndex(printers->count() - 1);
            file->setText(pdf);
            dialog->accept();
        }));
    // %%EOF ends a PDF file; waiting for it avoids reading a file still being written after the
    // dialog closed.
    ASSERT_TRUE(waitFor([&] { return readAll(pdf).contains("%%EOF"); }));
    const QByteArray written = readAll(pdf);
    ASSERT_TRUE(written.startsWith("%PDF"));
    EXPECT_GE(pdfPageCount(written), 2) << "two hundred paragraphs do not fit one page";
}

TEST_F(PageCommandsTest, PageSetupChoiceIsUsedByLaterPrintsOfTheRun)
{
    BrowserView *view = loadedPage();
    ASSERT_TRUE(onModalDialog<QPageSetupDialog>(
        [view] { view->ExecWB(PageCommand::PageSetup, PageCommand::OptionDefault); },
        [](QPageSetupDialog *dialog) {
            auto *landscape = dialog->findChild<QRadioButton *>(QStringLiteral("landscape"));
            ASSERT_TRUE(landscape);
            // The landscape choice is made in this view's page setup dialog.
            landscape->click();
            dialog->accept();
        }));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("wide.pdf"));
    // A second view prints, so the choice has to hold for every view of the run, not only the one
    // that opened the dialog.
    BrowserView *other = loadedPage();
    ASSERT_FALSE(other->ExecWB(PageCommand::Print, PageCommand::OptionDontPrompt, pdf).failed());
    // Takes width and height from the first "/MediaBox [0 0 w h]"; landscape means w greater than
    // h.
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"));
    const QRegularExpressionMatch size = box.match(QString::fromLatin1(readAll(pdf)));
    ASSERT_TRUE(size.hasMatch());
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape pages";

    // Back to upright pages for the tests that follow.
    onModalDialog<QPageSetupDialog>(
        [view] { view->ExecWB(PageCommand::PageSetup, PageCommand::OptionDefault); },
        [](QPageSetupDialog *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("portrait"))->click();
            dialog->accept();
        });
}

TEST_F(PageCommandsTest, PropertiesShowTitleAddressTypeEncodingAndSize)
{
    BrowserView *view = loadedPage();
    // The charset can come after the load, and the dialog reads it when it opens, so wait until it
    // is known.
    ASSERT_TRUE(waitFor([&] { return !view->documentCharset().isEmpty(); }));
    QStringList labels;
    ASSERT_TRUE(onModalDialog<QDialog>(
        [view] { view->ExecWB(PageCommand::Properties, PageCommand::OptionDefault); },
        [&](QDialog *dialog) {
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                labels << label->text();
            dialog->accept();
        }));
    const QString all = labels.join(QLatin1Char('|'));
    for (const QString &expected :
         {QStringLiteral("Fruit"), server.url(QStringLiteral("/fruit.html")).toString(),
          QStringLiteral("text/html"), QStringLiteral("utf-8"), QStringLiteral("Not encrypted")})
        EXPECT_TRUE(labels.contains(expected))
            << expected.toStdString() << " in " << all.toStdString();
    // What the server sent, not the markup the page grew into.
    EXPECT_TRUE(labels.contains(QStringLiteral("%1 bytes").arg(pageBytes))) << all.toStdString();
}

TEST_F(PageCommandsTest, PropertiesSpeakTheActiveLanguage)
{
    BrowserView *view = loadedPage();
    // The language is chosen after the view was made.
    const QHash<QString, QString> chinese{
        {"Properties", "属性"}, {"Title:", "标题:"}, {"Not encrypted", "未加密"}};
    // English texts with an entry get the Chinese text; every other text falls back to the English
    // one through value's default.
    setTextLookup([&chinese](const QString &english) { return chinese.value(english, english); });
    QString title;
    QStringList labels;
    ASSERT_TRUE(onModalDialog<QDialog>(
        [view] { view->ExecWB(PageCommand::Properties, PageCommand::OptionDefault); },
        [&](QDialog *dialog) {
            title = dialog->windowTitle();
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                labels << label->text();
            dialog->accept();
        }));
    // The title and labels come out translated, so the dialog looks its texts up when it is built,
    // not when the view was made.
    EXPECT_EQ(title, QStringLiteral("属性"));
    EXPECT_TRUE(labels.contains(QStringLiteral("标题:"))) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("未加密"))) << labels.join('|').toStdString();
}

TEST_F(PageCommandsTest, TheSourceLeavesOutTheProgramsOwnStyle)
{
    BrowserView *view = loadedPage();
    view->setTheaterMode(true);
    // The style is in the page...
    ASSERT_TRUE(waitFor([&] { return hasElementWithId(view, QStringLiteral("brivane-theater")); }));
    // ...but not in what the source shows.
    std::optional<QString> markup;
    // documentMarkup answers through a callback; polled until the answer comes.
    view->documentMarkup([&](const QString &answer) { markup = answer; });
    ASSERT_TRUE(waitFor([&] { return markup.has_value(); }));
    EXPECT_THAT(markup->toStdString(), HasSubstr("An apple a day"));
    // The test takes webkit-scrollbar as text the theater style carries; its absence shows the
    // source leaves that style out.
    EXPECT_THAT(markup->toStdString(), Not(HasSubstr("webkit-scrollbar")));
}

TEST_F(PageCommandsTest, SaveAsWritesThePageWithItsFiles)
{
    BrowserView *view = loadedPage();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fruit.html"));
    // A .html name saves the page with its files, so the picture is expected in fruit_files next
    // to it.
    ASSERT_FALSE(view->ExecWB(PageCommand::SaveAs, PageCommand::OptionDontPrompt, path).failed());
    ASSERT_TRUE(waitFor([&] { return readAll(path).contains("An apple a day"); }));
    ASSERT_TRUE(waitFor([&] {
        const QStringList files =
            QDir(folder.filePath(QStringLiteral("fruit_files"))).entryList(QDir::Files);
        // The file names inside the folder are not fixed, so each file is compared with the
        // picture bytes.
        for (const QString &file : files)
            if (readAll(folder.filePath(QStringLiteral("fruit_files/") + file)) == kPicture)
                return true;
        return false;
    })) << "the picture is saved beside the page";
}

TEST_F(PageCommandsTest, SaveAsThroughItsDialogWritesTheChosenFile)
{
    BrowserView *view = loadedPage();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chosen.html"));
    // A user without a download folder yet is offered one, not the folder
    // the program happened to be started from.
    QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).removeRecursively();
    QString offeredFolder;
    PageCommandResult result;
    ASSERT_TRUE(onModalDialog<QFileDialog>(
        [&] { result = view->ExecWB(PageCommand::SaveAs, PageCommand::OptionDefault); },
        [&path, &offeredFolder](QFileDialog *dialog) {
            // The suggested file name is the page's title plus .html: "Fruit" gives "Fruit.html".
            EXPECT_EQ(dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1),
                      QStringLiteral("Fruit.html"))
                << "the page's title is suggested";
            offeredFolder = dialog->directory().absolutePath();
            // The user types the name.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            name->setText(path);
            static_cast<QDialog *>(dialog)->accept();
        }));
    // downloads() creates the removed folder again and gives the path the offered folder is
    // compared with.
    EXPECT_EQ(offeredFolder, QFileInfo(downloads()).absoluteFilePath());
    ASSERT_FALSE(result.failed()) << result.description.toStdString();
    EXPECT_EQ(result.output.toString(), path);
    EXPECT_THAT(readAll(path).toStdString(), HasSubstr("An apple a day"));
}

TEST_F(PageCommandsTest, SaveWithoutImageWritesOneHtmlFileIntoTheDownloadFolder)
{
    BrowserView *view = loadedPage();
    // An empty target without prompting writes into the download folder under a name taken from
    // the title.
    const PageCommandResult result =
        view->ExecWB(PageCommand::SaveAs, PageCommand::OptionDontPrompt, QString());
    ASSERT_FALSE(result.failed());
    const QString path = result.output.toString();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(downloads()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QLatin1String("Fruit")));
    ASSERT_TRUE(waitFor([&] { return readAll(path).contains("An apple a day"); }));
    const QString base = QFileInfo(path).completeBaseName();
    // With the saved name's base, e.g. "Fruit" from "Fruit.html", no "Fruit_files" folder may
    // exist, so this save writes the page alone.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).absolutePath() + QLatin1Char('/') + base +
                                   QStringLiteral("_files")))
        << "no folder of files beside it";
    QFile::remove(path);
}

TEST_F(PageCommandsTest, SaveOnlyTextWritesTheTextAndKeepsAnExistingFile)
{
    BrowserView *view = loadedPage();
    // Written before the save so the name is already taken; the save must pick another file and
    // leave this one as it was.
    const QString existing = QDir(downloads()).filePath(QStringLiteral("Text.txt"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("the user's own notes");
    }
    // A bare name without a folder is placed in the download folder, and .txt makes it the page's
    // text.
    const PageCommandResult result = view->ExecWB(
        PageCommand::SaveAs, PageCommand::OptionDontPrompt, QStringLiteral("Text.txt"));
    ASSERT_FALSE(result.failed()) << result.description.toStdString();
    const QString path = result.output.toString();
    EXPECT_NE(path, existing);
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(downloads()).absoluteFilePath());
    const QByteArray text = readAll(path);
    EXPECT_THAT(text.toStdString(), HasSubstr("An apple a day, paragraph 0."));
    // Text, not markup: no tags in the file.
    EXPECT_THAT(text.toStdString(), Not(HasSubstr("<p>")));
    EXPECT_EQ(readAll(existing), "the user's own notes");
    QFile::remove(path);
    QFile::remove(existing);
}

TEST_F(PageCommandsTest, SavingIntoAFolderThatCannotTakeItFails)
{
    BrowserView *view = loadedPage();
    // One text save and one full save, each into /proc; both expect Failed and a description that
    // names the path.
    for (const char *path : {"/proc/Text.txt", "/proc/page.html"}) {
        const PageCommandResult result = view->ExecWB(
            PageCommand::SaveAs, PageCommand::OptionDontPrompt, QString::fromLatin1(path));
        EXPECT_EQ(result.code, PageCommand::Failed) << path;
        EXPECT_THAT(result.description.toStdString(), HasSubstr(path));
    }
}

TEST_F(PageCommandsTest, FindCountsMatchesStepsThroughThemAndClears)
{
    BrowserView *view = loadedPage(3);
    FindMatches matches = find(view, QStringLiteral("apple"));
    EXPECT_EQ(matches.count, 4) << "three apples and one Apple";
    EXPECT_EQ(matches.active, 1);
    // Repeating a search moves the active match forward, 1 then 2; backward returns to 1 and then
    // wraps to the last, 4.
    EXPECT_EQ(find(view, QStringLiteral("apple")).active, 2);
    EXPECT_EQ(find(view, QStringLiteral("apple"), true).active, 1);
    EXPECT_EQ(find(view, QStringLiteral("apple"), true).active, 4) << "wraps around";
    // With case matching, "apple" misses "Apple pie." and counts 3, while "Apple" finds only that
    // one.
    EXPECT_EQ(find(view, QStringLiteral("apple"), false, true).count, 3);
    EXPECT_EQ(find(view, QStringLiteral("Apple"), false, true).count, 1);
    EXPECT_EQ(find(view, QStringLiteral("apple"), false, false).count, 4)
        << "case matters no more once unticked";
    EXPECT_EQ(find(view, QStringLiteral("pear")).count, 0);

    find(view, QStringLiteral("apple"));
    // An empty search clears the highlight and the selection of the active match.
    find(view, QString());
    // The highlight and the selection of the active match are gone.
    auto *engineView = engineWidgetOf(view);
    ASSERT_TRUE(engineView);
    ASSERT_TRUE(waitFor([&] { return engineView->page()->selectedText().isEmpty(); }));
}

TEST_F(PageCommandsTest, BlankViewFindsNothing)
{
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, QUrl()));
    const FindMatches matches = find(view, QStringLiteral("apple"));
    // The blank page answers a count of 0, not the {-1, -1} of no answer at all.
    EXPECT_EQ(matches.count, 0);
}

TEST_F(PageCommandsTest, TextSizeLevelIsSetByAnIntegerAndOnlyAskedByAShortOne)
{
    BrowserView *view = loadedPage();
    // A qint16 argument only asks: the output is the current level and the level stays.
    const auto ask = [view] {
        return view
            ->ExecWB(PageCommand::Zoom, PageCommand::OptionDontPrompt,
                     QVariant::fromValue(qint16(1)))
            .output;
    };
    EXPECT_EQ(ask(), QVariant(2)) << "a fresh page is at the middle level";
    // An int argument sets the level, and the output gives back the level set.
    EXPECT_EQ(view->ExecWB(PageCommand::Zoom, PageCommand::OptionDontPrompt, 0).output,
              QVariant(0));
    EXPECT_EQ(ask(), QVariant(0)) << "asking leaves the level";
    view->ExecWB(PageCommand::Zoom, PageCommand::OptionDontPrompt, 4);
    EXPECT_EQ(ask(), QVariant(4));
}

// "日本語のページ" in Shift-JIS.
const QByteArray kShiftJisText = QByteArray::fromHex("93fa967b8cea82cc8379815b8357");

TEST_F(PageCommandsTest, ForcedShiftJisShowsTheTextAndStaysOnReloadUntilAnotherPage)
{
    LoopbackHttpServer::Page page;
    page.body = "<html><head><title>JP</title></head><body>" + kShiftJisText + "</body></html>";
    page.contentType = "text/html; charset=windows-1252";
    server.addPage(QStringLiteral("/jp.html"), page);
    server.addHtml(QStringLiteral("/other.html"), "<title>Other</title><p>other</p>");
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/jp.html"))));
    ASSERT_TRUE(waitFor([&] { return view->documentCharset() == QLatin1String("windows-1252"); }));
    const QString japanese = QString::fromUtf8("日本語のページ");
    // Declared windows-1252, the bytes do not read as the Japanese text.
    EXPECT_NE(textOf(view), japanese);

    view->setDocumentCharset(QStringLiteral("shift_jis"));
    ASSERT_TRUE(waitFor([&] { return view->documentCharset() == QLatin1String("shift_jis"); }))
        << view->documentCharset().toStdString();
    EXPECT_EQ(textOf(view), japanese);

    ASSERT_TRUE(loadBy(view, [view] { view->Refresh2(1); }));
    ASSERT_TRUE(waitFor([&] { return view->documentCharset() == QLatin1String("shift_jis"); }));
    EXPECT_EQ(textOf(view), japanese) << "a reload keeps the chosen encoding";
    // Three requests: the first load, the fetch the forcing causes, and the reload.
    EXPECT_EQ(server.requestCount(QStringLiteral("/jp.html")), 3) << "and fetches the page again";

    ASSERT_TRUE(load(view, server.url(QStringLiteral("/other.html"))));
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/jp.html"))));
    // Going to another page and back drops the forced encoding, and the header's charset applies
    // again.
    ASSERT_TRUE(waitFor([&] { return view->documentCharset() == QLatin1String("windows-1252"); }))
        << "another page ends the choice";
}

TEST_F(PageCommandsTest, EveryMenuEncodingDecodesItsTextAndIsReportedInTheMenusSpelling)
{
    struct Forced
    {
        const char *setValue; // as the encoding menu sets it
        QByteArray body;
        const char *text;
        const char *reported;
    };
    const Forced cases[] = {
        // "这是HZ~文字。" in HZ.
        {"HZ-GB-2312", "~{UbJG~}HZ~~~{NDWV!#~}", "这是HZ~文字。", "hz-gb-2312"},
        {"ks_c_5601", QByteArray::fromHex("c7d1b1b9beee20c6e4c0ccc1f6"), "한국어 페이지",
         "ks_c_5601-1987"},
        {"x-euc-jp", QByteArray::fromHex("c6fccbdcb8eca4cea5daa1bca5b8"), "日本語のページ",
         "euc-jp"},
        {"big5", QByteArray::fromHex("c163c5e9a4a4a4e5adb6adb1"), "繁體中文頁面", "big5"},
        {"gb2312", QByteArray::fromHex("bcf2cce5d6d0cec4d2b3c3e6"), "简体中文页面", "gb2312"},
        {"iso-8859-2", QByteArray::fromHex("5a61bff3b3e62067eab66cb1"), "Zażółć gęślą",
         "iso-8859-2"},
        {"iso-8859-1", "caf\xe9", "café", "iso-8859-1"},
    };
    for (const Forced &forced : cases) {
        // Labels each failure with the encoding that was set.
        SCOPED_TRACE(forced.setValue);
        LoopbackHttpServer::Page page;
        // Declared as another charset, so that only the forcing can decode it.
        page.body = "<meta charset=\"windows-1252\"><title>x</title><p>" + forced.body + "</p>";
        page.contentType = "text/html; charset=windows-1252";
        // E.g. "/HZ-GB-2312.html" for the first case, a page of its own for each encoding.
        const QString path = QStringLiteral("/%1.html").arg(QLatin1String(forced.setValue));
        server.addPage(path, page);
        BrowserView *view = createView();
        ASSERT_TRUE(load(view, server.url(path)));
        view->setDocumentCharset(QString::fromLatin1(forced.setValue));
        // EXPECT rather than ASSERT so that one encoding failing does not skip the rest.
        EXPECT_TRUE(waitFor([&] {
            return view->documentCharset() == QLatin1String(forced.reported);
        })) << view->documentCharset().toStdString();
        EXPECT_EQ(textOf(view), QString::fromUtf8(forced.text));
    }
}

TEST_F(PageCommandsTest, ForcingAnEncodingFetchesThePageWithItsCookies)
{
    // A page that depends on a login: what is fetched again is the page the
    // user sees, not the page a stranger would get.
    LoopbackHttpServer::Page page;
    page.body = "<title>Mine</title><p>" + kShiftJisText + "</p>";
    page.contentType = "text/html; charset=windows-1252";
    // no-store forbids keeping the answer, so forcing an encoding must fetch the page again, and
    // the cookie set by the first load has to go with that request.
    page.headers = {{"Set-Cookie", "session=s3cret; Path=/"}, {"Cache-Control", "no-store"}};
    server.addPage(QStringLiteral("/mine.html"), page);
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/mine.html"))));
    // Cleared so that only requests made from the forcing on are counted and checked.
    server.clearRequests();
    view->setDocumentCharset(QStringLiteral("shift_jis"));
    ASSERT_TRUE(waitFor([&] { return view->documentCharset() == QLatin1String("shift_jis"); }));
    EXPECT_EQ(textOf(view), QString::fromUtf8("日本語のページ"));
    ASSERT_EQ(server.requestCount(QStringLiteral("/mine.html")), 1) << "not kept: fetched again";
    // Every request after the forcing, not only the page's own, must carry the session cookie.
    for (const LoopbackHttpServer::Request &request : server.requests())
        EXPECT_TRUE(request.headers.value("cookie").contains("session=s3cret"))
            << "a request for " << request.path.toStdString() << " without the cookie";
}

TEST_F(PageCommandsTest, EngineCharsetNamesAreReportedInTheMenusSpelling)
{
    // Each name is sent as written in the Content-Type header and must be reported in the menu's
    // spelling, e.g. "Shift_JIS" as "shift_jis" and "EUC-JP" as "euc-jp".
    for (const auto &[declared, reported] : {std::pair{"EUC-JP", "euc-jp"},
                                             {"gb2312", "gb2312"},
                                             {"Big5", "big5"},
                                             {"ks_c_5601-1987", "ks_c_5601-1987"},
                                             {"Shift_JIS", "shift_jis"}}) {
        LoopbackHttpServer::Page page;
        page.body = "<title>x</title><p>x</p>";
        page.contentType = QByteArray("text/html; charset=") + declared;
        const QString path = QStringLiteral("/%1.html").arg(QLatin1String(declared));
        server.addPage(path, page);
        BrowserView *view = createView();
        ASSERT_TRUE(load(view, server.url(path)));
        EXPECT_TRUE(waitFor([&] { return view->documentCharset() == QLatin1String(reported); }))
            << declared << " reported as " << view->documentCharset().toStdString();
    }
}

} // namespace
