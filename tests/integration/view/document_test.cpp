/*
 * Checks what a loaded document reports and accepts through BrowserView: its title, address,
 * charset, markup and text; a written title, body border and theater style; the empty answers of a
 * blank view; a forced charset; and the save, copy, zoom and download paths. Each test registers
 * its pages on the fixture's loopback server, makes a view with createView and loads it, then
 * reads results through fixture helpers such as markupOf, textOf and hasElementWithId. Values the
 * engine delivers asynchronously are polled with waitFor instead of being read once.
 */
#include "viewtestbed.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <gmock/gmock.h>

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class DocumentTest : public ViewTestBed
{
protected:
    BrowserView *loadedView()
    {
        server.addHtml(QStringLiteral("/doc.html"),
                       "<html><head><title>Doc</title></head>"
                       "<body><p>Hello <b>world</b></p></body></html>");
        BrowserView *view = createView();
        // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
        // void; after a failed load the view is still returned and the test goes on.
        EXPECT_TRUE(load(view, server.url(QStringLiteral("/doc.html"))));
        return view;
    }

    static QString readFile(const QString &path)
    {
        QFile file(path);
        // A file that is absent or cannot be opened reads as empty, which keeps the waitFor polls
        // below going until the file is written.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(DocumentTest, ReadsTitleAddressCharsetMarkupAndText)
{
    BrowserView *view = loadedView();
    EXPECT_TRUE(view->hasDocument());
    EXPECT_EQ(view->documentTitle(), QStringLiteral("Doc"));
    EXPECT_EQ(view->documentURL(), server.url(QStringLiteral("/doc.html")).toString());
    // The charset is polled because it can be reported after the load itself has finished.
    ASSERT_TRUE(waitFor([&] { return view->documentCharset() == QLatin1String("utf-8"); }));
    EXPECT_THAT(markupOf(view).toStdString(), HasSubstr("<p>Hello <b>world</b></p>"));
    EXPECT_EQ(textOf(view), QStringLiteral("Hello world"));
}

// One parameter of DocumentTitleTest; name becomes the suffix of the generated test name through
// the lambda that ends INSTANTIATE_TEST_SUITE_P.
struct TitleCase
{
    const char *name;
    QByteArray html;
    const char *title; // the document's own title
};

class DocumentTitleTest : public ViewTestBed, public ::testing::WithParamInterface<TitleCase>
{
};

TEST_P(DocumentTitleTest, IsTheDocumentsOwnTitleNeverItsAddress)
{
    server.addHtml(QStringLiteral("/page.html"), GetParam().html);
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/page.html"))));
    // Polled because the TitledByScript case gets its title from script after the load; the
    // untitled and empty-title pages must stay at "", never their address.
    ASSERT_TRUE(waitFor([&] { return view->documentTitle() == QLatin1String(GetParam().title); }))
        << view->documentTitle().toStdString();
    EXPECT_TRUE(view->hasDocument());
}

// Four pages: no title element, an empty one, a filled one, and a title set by script; each name
// is a valid identifier, as gtest requires of test names.
INSTANTIATE_TEST_SUITE_P(
    Pages, DocumentTitleTest,
    ::testing::Values(TitleCase{"Untitled", "<p>no title</p>", ""},
                      TitleCase{"EmptyTitle", "<title></title><p>empty</p>", ""},
                      TitleCase{"Titled", "<title>Own</title>", "Own"},
                      TitleCase{"TitledByScript", "<script>document.title = 'Late'</script>",
                                "Late"}),
    [](const auto &each) { return std::string(each.param.name); });

TEST_F(DocumentTest, WritesTitleBodyBorderAndTheaterStyle)
{
    BrowserView *view = loadedView();
    QStringList titles;
    QObject::connect(view, &BrowserView::TitleChange,
                     [&](int, const QString &title) { titles << title; });
    // Both kinds of quote are in the title; it must come back unchanged through TitleChange and
    // documentTitle.
    const QString title = QStringLiteral("It's \"new\"");
    view->setDocumentTitle(title);
    ASSERT_TRUE(waitFor([&] { return titles.contains(title); }));
    EXPECT_EQ(view->documentTitle(), title);

    view->setBodyBorder(
        BodyBorder{QColor(128, 128, 128), QColor(255, 255, 255), 1, QStringLiteral("solid")});
    const std::string bordered = markupOf(view).toStdString();
    // The two QColor values are expected in the markup as CSS rgb() text, e.g. QColor(128, 128,
    // 128) as "rgb(128, 128, 128)", and width 1 as "1px".
    EXPECT_THAT(bordered, AllOf(HasSubstr("rgb(128, 128, 128)"), HasSubstr("rgb(255, 255, 255)"),
                                HasSubstr("solid"), HasSubstr("1px")));

    view->setTheaterMode(true);
    EXPECT_TRUE(view->TheaterMode());
    EXPECT_TRUE(hasElementWithId(view, QStringLiteral("brivane-theater")));
    // After a reload the theater element is present again, so the mode is applied to each new
    // document, not only the one shown when it was set.
    ASSERT_TRUE(loadBy(view, [view] { view->Refresh2(0); }));
    EXPECT_TRUE(hasElementWithId(view, QStringLiteral("brivane-theater")))
        << "later documents get the style too";
    view->setTheaterMode(false);
    EXPECT_FALSE(hasElementWithId(view, QStringLiteral("brivane-theater")));
}

TEST_F(DocumentTest, BlankViewHasNoDocumentAndStillAnswers)
{
    BrowserView *view = createView();
    EXPECT_EQ(markupOf(view), QString()) << "before it ever loaded";
    // Loading an empty QUrl gives about:blank, which counts as no document: every read below
    // answers empty rather than failing.
    ASSERT_TRUE(load(view, QUrl()));
    EXPECT_EQ(view->LocationURL(), QStringLiteral("about:blank"));
    EXPECT_FALSE(view->hasDocument());
    EXPECT_EQ(view->documentTitle(), QString());
    EXPECT_EQ(markupOf(view), QString());
    EXPECT_EQ(textOf(view), QString());
    EXPECT_FALSE(view->QueryStatusWB(PageCommand::SaveAs) & PageCommand::StatusEnabled);
}

TEST_F(DocumentTest, AnotherCharsetShowsThePageDecodedWithIt)
{
    LoopbackHttpServer::Page page;
    page.body =
        QStringLiteral("<html><head><title>Menu</title></head><body>café</body></html>").toUtf8();
    page.contentType = "text/html; charset=windows-1252";
    server.addPage(QStringLiteral("/menu.html"), page);
    BrowserView *view = createView();
    ASSERT_TRUE(load(view, server.url(QStringLiteral("/menu.html"))));
    ASSERT_TRUE(waitFor([&] { return view->documentCharset() == QLatin1String("windows-1252"); }));
    // The body is UTF-8 but declared windows-1252: é is two bytes in UTF-8, each read as one
    // windows-1252 character, giving "cafÃ©".
    EXPECT_EQ(textOf(view), QStringLiteral("cafÃ©"));

    view->setDocumentCharset(QStringLiteral("UTF-8"));
    ASSERT_TRUE(waitFor([&] { return view->documentCharset() == QLatin1String("utf-8"); }));
    EXPECT_EQ(textOf(view), QStringLiteral("café"));
    EXPECT_EQ(view->LocationURL(), server.url(QStringLiteral("/menu.html")).toString());
    // Two requests: the first load and the fetch the new charset causes; the address does not
    // change.
    EXPECT_EQ(server.requestCount(QStringLiteral("/menu.html")), 2);
}

TEST_F(DocumentTest, PageCommandsSaveCopyAndZoom)
{
    BrowserView *view = loadedView();
    EXPECT_TRUE(view->QueryStatusWB(PageCommand::SaveAs) & PageCommand::StatusEnabled);
    EXPECT_EQ(view->QueryStatusWB(99), 0);

    QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("page.txt"));
    const QString html = folder.filePath(QStringLiteral("page.html"));
    // The same command with two targets: the .txt name is expected to receive the plain text
    // "Hello world", the .html name the markup.
    view->ExecWB(PageCommand::SaveAs, PageCommand::OptionDontPrompt, text);
    view->ExecWB(PageCommand::SaveAs, PageCommand::OptionDontPrompt, html);
    ASSERT_TRUE(waitFor([&] { return readFile(text) == QLatin1String("Hello world"); }));
    ASSERT_TRUE(waitFor([&] { return readFile(html).contains(QLatin1String("<b>world</b>")); }));

    // Cleared first so that text left by an earlier copy cannot satisfy the clipboard check.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(view->QueryStatusWB(PageCommand::SelectAll) & PageCommand::StatusEnabled);
    view->ExecWB(PageCommand::SelectAll, PageCommand::OptionDefault);
    // Copy becomes enabled only once the selection exists; copying earlier would copy nothing.
    ASSERT_TRUE(waitFor(
        [&] { return view->QueryStatusWB(PageCommand::Copy) & PageCommand::StatusEnabled; }));
    view->ExecWB(PageCommand::Copy, PageCommand::OptionDefault);
    ASSERT_TRUE(waitFor([] {
        return QGuiApplication::clipboard()->text().contains(QLatin1String("Hello world"));
    }));

    QWebEngineView *engine = engineWidgetOf(view);
    // Level 4 must give factor 1.5 and level 0 must give 0.8; level 7 is expected to leave the 0.8
    // that level 0 just set.
    for (const auto &[level, factor] : {std::pair{4, 1.5}, {0, 0.8}, {7, 0.8}}) {
        view->ExecWB(PageCommand::Zoom, PageCommand::OptionDontPrompt, level);
        EXPECT_DOUBLE_EQ(engine->zoomFactor(), factor) << "level " << level;
    }
}

TEST_F(DocumentTest, DownloadsLandInTheDownloadFolder)
{
    LoopbackHttpServer::Page archive;
    archive.body = "PK not really a zip";
    archive.contentType = "application/octet-stream";
    // The attachment header makes the engine download the answer instead of showing it, so the
    // view keeps showing the "Doc" page.
    archive.headers.append(qMakePair(QByteArray("Content-Disposition"),
                                     QByteArray("attachment; filename=\"tools.zip\"")));
    server.addPage(QStringLiteral("/tools.zip"), archive);
    const QString target = QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                               .filePath(QStringLiteral("tools.zip"));
    // Removed beforehand so a file left by an earlier run cannot satisfy the wait, and again at
    // the end to leave the folder as it was.
    QFile::remove(target);

    BrowserView *view = loadedView();
    view->Navigate(server.url(QStringLiteral("/tools.zip")).toString());
    ASSERT_TRUE(waitFor([&] { return readFile(target) == QLatin1String("PK not really a zip"); }));
    EXPECT_EQ(view->LocationName(), QStringLiteral("Doc")) << "the page stays";
    QFile::remove(target);
}

} // namespace
