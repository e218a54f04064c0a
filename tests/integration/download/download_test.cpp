/*
 * Tests downloads end to end with the real engine. A loopback server serves a page whose link
 * returns a file, and the test clicks it like a user. The view's profile owns a DownloadAcceptor,
 * which decides each download and asks a save dialog that the test replaces. Each decided download
 * becomes a row in the acceptor's panel, whose snapshot (phase, path, bytes, failure) the checks
 * read. SetUp has to install the dialog, reset the folder settings and clear old rows before any
 * click, so that proposals, requests and lastItem() only ever see the current test's downloads.
 */
#include "tests/integration/view/viewtestbed.h"

#include "platform/webengine/downloadacceptor.h"
#include "platform/webengine/downloaditemwidget.h"
#include "platform/webengine/downloadspanel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using Phase = DownloadSnapshot::Phase;

// Each test gets a fresh view, a temporary folder to save into, and lists recording the dialog's
// proposals and the engine's requests.
class DownloadTest : public ViewTestBed
{
protected:
    void SetUp() override
    {
        ViewTestBed::SetUp();
        // Every test that chooses or fixes a folder writes into this directory, so without it the
        // file checks would be meaningless.
        ASSERT_TRUE(folder.isValid());
        view = createView();
        QWebEngineProfile *profile = engineWidgetOf(view)->page()->profile();
        // The acceptor is found among the profile's children rather than being handed in, so the
        // test fails here if the profile has none.
        acceptor = profile->findChild<DownloadAcceptor *>();
        ASSERT_NE(acceptor, nullptr);
        // The dialog is the test's: it notes what it proposed and answers
        // from the list (the empty text, a cancel, once the list is used up).
        acceptor->setSaveAsker([this](QWidget *, const QString &proposed) {
            proposals << proposed;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
        // An empty function fixes no folder, so downloads go through the dialog, and the last
        // folder starts at the download folder that the first proposals are checked against.
        acceptor->location().setFixedFolder({});
        acceptor->location().setLastFolder(defaultFolder());
        // Rows finished earlier would otherwise be returned by lastItem() and satisfy waitForPhase
        // before this test's download exists.
        acceptor->panel()->clearFinished();
        // Connected after the acceptor: sees each download once it was decided.
        QObject::connect(profile, &QWebEngineProfile::downloadRequested, &watch,
                         [this](QWebEngineDownloadRequest *download) { requests << download; });
    }

    void TearDown() override
    {
        // The asker installed in SetUp captures this fixture, which is destroyed after the test,
        // so it is swapped for one that captures nothing and always cancels.
        acceptor->setSaveAsker([](QWidget *, const QString &) { return QString(); });
        ViewTestBed::TearDown();
    }

    static QString defaultFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    }

    // A page whose link covers its top left, and the file behind the link,
    // sent as an attachment named "report.txt" unless `disposition` names it.
    void servePageWithLink(
        const QByteArray &content, int holdMs = 0,
        const QByteArray &disposition = QByteArray("attachment; filename=\"report.txt\""))
    {
        server.addHtml(QStringLiteral("/page.html"),
                       "<title>Files</title><a id='file' href='/files/data.bin' style='display:"
                       "block;width:300px;height:200px;background:#ccc'>Get the report</a>");
        LoopbackHttpServer::Page file;
        file.body = content;
        file.contentType = "application/octet-stream";
        file.headers.append(qMakePair(QByteArray("Content-Disposition"), disposition));
        // The server waits this long partway through the body, which keeps a download running long
        // enough to be cancelled.
        file.holdMs = holdMs;
        server.addPage(QStringLiteral("/files/data.bin"), file);
        ASSERT_TRUE(load(view, server.url(QStringLiteral("/page.html"))));
    }

    // Clicks the link like a user until the engine asks for a download. A
    // click that comes before the renderer has laid out the page is lost.
    bool clickLink()
    {
        QWebEngineView *engine = engineWidgetOf(view);
        if (!waitFor([&] { return engine->focusProxy() != nullptr; }))
            return false;
        // Only requests that arrive after this count mark the click as having worked.
        const qsizetype before = requests.size();
        QElapsedTimer sinceClick;
        return waitFor([&] {
            if (requests.size() > before)
                return true;
            // The first pass clicks at once because the timer has not started yet; after that a
            // click is repeated every 500 ms until a request arrives or waitFor gives up.
            if (!sinceClick.isValid() || sinceClick.elapsed() > 500) {
                // The point (50, 50) lies inside the link, which covers 300×200 pixels from the
                // top left.
                QTest::mouseClick(engine->focusProxy(), Qt::LeftButton, {}, QPoint(50, 50));
                sinceClick.start();
            }
            return false;
        });
    }

    DownloadItemWidget *lastItem() const
    {
        const QList<DownloadItemWidget *> items = acceptor->panel()->items();
        return items.isEmpty() ? nullptr : items.last();
    }

    bool waitForPhase(Phase phase)
    {
        // The 20 s limit allows for files served with a hold, and the null check covers the time
        // before the panel has any row.
        return waitFor([&] { return lastItem() && lastItem()->snapshot().phase == phase; }, 20000);
    }

    static QByteArray fileContent(const QString &path)
    {
        QFile file(path);
        // A missing file reads as this marker, so it never equals expected content, not even empty
        // content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    static QByteArray pattern(int size)
    {
        // Byte i is 'a' plus 7i mod 26: i=0 gives 'a', i=1 'h', i=4 'c'. Offsets within the file
        // therefore show up as differences.
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<char>('a' + (i * 7) % 26);
        return bytes;
    }

    QTemporaryDir folder;
    BrowserView *view = nullptr;
    DownloadAcceptor *acceptor = nullptr;
    QStringList proposals;
    QStringList answers;
    QObject watch;
    // QPointer becomes null if the engine deletes a request, which the cancel test accepts as a
    // finished download.
    QList<QPointer<QWebEngineDownloadRequest>> requests;
};

TEST_F(DownloadTest, ALinkDownloadsIntoTheChosenFileAndTheNextDialogOpensThere)
{
    const QByteArray content = pattern(96 * 1024);
    servePageWithLink(content);
    const QString chosen = folder.filePath(QStringLiteral("saved-report.txt"));
    answers = {chosen};

    ASSERT_TRUE(clickLink());
    ASSERT_TRUE(waitForPhase(Phase::Completed));
    // With no folder chosen yet, the dialog proposes the attachment's name in the download folder.
    EXPECT_EQ(proposals, QStringList{QDir(defaultFolder()).filePath(QStringLiteral("report.txt"))})
        << "the attachment's name in the download folder";
    EXPECT_EQ(fileContent(chosen), content);
    EXPECT_EQ(lastItem()->snapshot().path, chosen);
    EXPECT_EQ(lastItem()->snapshot().receivedBytes, content.size());
    EXPECT_TRUE(acceptor->panel()->isVisible());
    EXPECT_EQ(view->LocationURL(), server.url(QStringLiteral("/page.html")).toString())
        << "the page stays where it was";

    const QString again = folder.filePath(QStringLiteral("again.txt"));
    answers = {again};
    ASSERT_TRUE(clickLink());
    ASSERT_TRUE(waitForPhase(Phase::Completed));
    ASSERT_EQ(proposals.size(), 2);
    // The second proposal keeps the attachment's name but moves into the folder where the first
    // file was saved.
    EXPECT_EQ(proposals.last(), folder.filePath(QStringLiteral("report.txt")))
        << "the folder chosen last";
    EXPECT_EQ(fileContent(again), content);
}

TEST_F(DownloadTest, ACancelledChoiceDownloadsNothing)
{
    servePageWithLink(pattern(32 * 1024));
    const qsizetype rows = acceptor->panel()->items().size();
    answers.clear(); // the dialog is cancelled

    ASSERT_TRUE(clickLink());
    ASSERT_EQ(proposals.size(), 1);
    // This is the request made by this click, because the watch only sees downloads once they have
    // been decided.
    const QPointer<QWebEngineDownloadRequest> download = requests.last();
    ASSERT_TRUE(waitFor([&] {
        return !download || download->state() == QWebEngineDownloadRequest::DownloadCancelled;
    }));
    pause(500); // time for anything that would still arrive on disk
    EXPECT_TRUE(
        QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_FALSE(QFileInfo::exists(QDir(defaultFolder()).filePath(QStringLiteral("report.txt"))));
    EXPECT_EQ(acceptor->panel()->items().size(), rows) << "no row for it";
    // A cancelled dialog must not move the remembered folder.
    EXPECT_EQ(acceptor->location().lastFolder(), defaultFolder());
}

TEST_F(DownloadTest, CancelInThePanelStopsARunningDownload)
{
    const QByteArray content = pattern(512 * 1024);
    servePageWithLink(content, 5000); // the second half comes after 5 s
    const QString chosen = folder.filePath(QStringLiteral("big.bin"));
    answers = {chosen};

    ASSERT_TRUE(clickLink());
    // Bytes received while the server holds the rest show the download is running before Cancel is
    // pressed.
    ASSERT_TRUE(waitFor([&] { return lastItem() && lastItem()->snapshot().receivedBytes > 0; }));
    DownloadItemWidget *item = lastItem();
    EXPECT_EQ(item->snapshot().phase, Phase::InProgress);
    EXPECT_EQ(item->snapshot().totalBytes, content.size());
    item->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();

    ASSERT_TRUE(waitForPhase(Phase::Cancelled));
    pause(500);
    EXPECT_FALSE(QFileInfo::exists(chosen)) << "the partial file is removed";
    EXPECT_TRUE(
        QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // A cancelled row offers no file to open.
    EXPECT_TRUE(item->findChild<QPushButton *>(QStringLiteral("OpenButton"))->isHidden());
}

TEST_F(DownloadTest, AFixedFolderTakesDownloadsWithoutAskingAndOverwritesNothing)
{
    const QByteArray content = pattern(8 * 1024);
    servePageWithLink(content);
    // With a fixed folder the acceptor saves without calling the asker, which the empty proposals
    // list confirms.
    acceptor->location().setFixedFolder([this] { return folder.path(); });

    ASSERT_TRUE(clickLink());
    ASSERT_TRUE(waitForPhase(Phase::Completed));
    ASSERT_TRUE(clickLink());
    ASSERT_TRUE(waitForPhase(Phase::Completed));

    EXPECT_TRUE(proposals.isEmpty()) << "no dialog";
    EXPECT_EQ(fileContent(folder.filePath(QStringLiteral("report.txt"))), content);
    // The second download of the same name gets " (1)" before the extension instead of replacing
    // the first file.
    EXPECT_EQ(fileContent(folder.filePath(QStringLiteral("report (1).txt"))), content);
}

// A page that starts downloads by script in a row brings one save dialog,
// not one for each; a click of the user's in the page downloads again, and
// so does the page's next load.
TEST_F(DownloadTest, APageStartingDownloadsByItselfGetsOneDialog)
{
    servePageWithLink(pattern(1024));
    server.addHtml(QStringLiteral("/burst.html"),
                   "<title>Burst</title><a id='file' href='/files/data.bin' style='display:"
                   "block;width:300px;height:200px;background:#ccc'>Get the report</a><script>"
                   "var n = 0; var timer = setInterval(function() {"
                   " var a = document.createElement('a'); a.href = '/files/data.bin';"
                   " a.download = 'part' + n + '.bin'; document.body.appendChild(a); a.click();"
                   " if (++n == 6) { clearInterval(timer); document.title = 'started'; }"
                   "}, 150);</script>");
    // The burst page starts six downloads, 150 ms apart, then sets its title; the lambda waits for
    // that title plus a second so that late dialogs still get counted.
    const auto burst = [&] {
        if (!load(view, server.url(QStringLiteral("/burst.html"))))
            return false;
        if (!waitFor([&] { return view->LocationName() == QLatin1String("started"); }))
            return false;
        pause(1000); // time for the last ones to arrive
        return true;
    };
    // With no answers, every dialog cancels, so only the proposals are counted.
    answers.clear(); // every dialog is cancelled

    ASSERT_TRUE(burst());
    EXPECT_EQ(proposals.size(), 1) << "six downloads started by the page";
    ASSERT_TRUE(clickLink());
    EXPECT_EQ(proposals.size(), 2) << "the user's click";
    ASSERT_TRUE(burst());
    EXPECT_EQ(proposals.size(), 3) << "the page loaded again";
}

// Names from a server once kept line breaks and the character that shows
// "evil<U+202E>txt.exe" as "evilexe.txt", and a name longer than the file
// system takes failed the download.
TEST_F(DownloadTest, HostileAttachmentNamesAreSavedCleaned)
{
    const QByteArray content = pattern(4 * 1024);
    const QString longBase(300, QLatin1Char('n'));
    // The expected names show the right-to-left mark and the line feed each replaced by '_'. The
    // 300-character base is cut to 240 characters while the ".pdf" extension is kept.
    const std::pair<QByteArray, QString> cases[] = {
        {"attachment; filename*=UTF-8''evil%E2%80%AEtxt%0A.exe", QStringLiteral("evil_txt_.exe")},
        {"attachment; filename=\"" + longBase.toLatin1() + ".pdf\"",
         QString(240, QLatin1Char('n')) + QStringLiteral(".pdf")},
    };
    acceptor->location().setFixedFolder([this] { return folder.path(); });
    for (const auto &[disposition, saved] : cases) {
        servePageWithLink(content, 0, disposition);
        ASSERT_TRUE(clickLink());
        // On failure the message shows the saved path and the panel's failure text, because a name
        // the file system refuses ends the download instead of completing it.
        ASSERT_TRUE(waitForPhase(Phase::Completed))
            << disposition.toStdString() << " saved as "
            << (lastItem() ? lastItem()->snapshot().path.toStdString() : "nothing") << ": "
            << (lastItem() ? lastItem()->snapshot().failure.toStdString() : "");
        EXPECT_EQ(lastItem()->snapshot().path, folder.filePath(saved));
        EXPECT_EQ(fileContent(folder.filePath(saved)), content);
    }
}

} // namespace
