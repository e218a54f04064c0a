/*
 * Checks the download row widget, the panel that lists the rows, and the folder the save dialog
 * opens in, all by driving Qt widgets directly. A row is built from a text source and a
 * DownloadSnapshot and is updated by setSnapshot; the tests find its labels, progress bar and
 * buttons by object name. The panel takes rows through addItem, shows itself when a row is added,
 * and passes file and folder URLs to an opener that the fixture replaces. The save-dialog test
 * switches HOME and the working folder, then restores both before its checks.
 */
#include "platform/webengine/downloaditemwidget.h"
#include "platform/webengine/downloadspanel.h"
#include "platform/webengine/savedialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using Phase = DownloadSnapshot::Phase;

// Every snapshot has the same path, so the tests vary only the byte counts and the phase; a total
// of -1 is used below.
DownloadSnapshot download(qint64 received, qint64 total, Phase phase = Phase::InProgress)
{
    DownloadSnapshot snapshot;
    snapshot.path = QStringLiteral("/data/saved/report.txt");
    snapshot.receivedBytes = received;
    snapshot.totalBytes = total;
    snapshot.phase = phase;
    return snapshot;
}

// When no descendant has the given object name, this fails the current test with that name and
// returns what it found.
template <typename T> T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Formats a rectangle as "x,y wxh" for failure messages.
std::string text(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

// The buttons a row shows, in order, as one string.
QString buttonsShown(DownloadItemWidget *item)
{
    QStringList shown;
    // isVisibleTo(item) judges visibility relative to the row, so it works even though the row
    // itself is never shown.
    for (const char *name : {"CancelButton", "OpenButton", "OpenFolderButton"})
        if (child<QPushButton>(item, name)->isVisibleTo(item))
            shown << QLatin1String(name);
    return shown.join(QLatin1Char(' '));
}

TEST(DownloadItemWidget, ARunningDownloadShowsItsNameBytesAndShareAndCanBeCancelled)
{
    // Traced: 1536/1024 gives 1.5 KB and 3072/1024 gives 3.0 KB, which is half, so the text ends
    // "(50%)" and the bar shows 50.
    DownloadItemWidget item(DownloadStateText(), download(1536, 3072));
    EXPECT_EQ(child<QLabel>(&item, "DownloadName")->text(), QStringLiteral("report.txt"));
    EXPECT_EQ(child<QLabel>(&item, "DownloadState")->text(),
              QStringLiteral("1.5 KB of 3.0 KB (50%)"));
    EXPECT_EQ(child<QProgressBar>(&item, "DownloadProgress")->value(), 50);
    EXPECT_EQ(buttonsShown(&item), QStringLiteral("CancelButton"));

    QSignalSpy cancel(&item, &DownloadItemWidget::cancelRequested);
    child<QPushButton>(&item, "CancelButton")->click();
    EXPECT_EQ(cancel.count(), 1);
}

TEST(DownloadItemWidget, TheButtonsFollowThePhase)
{
    // An unknown total (-1) gives the bar a maximum of 0, which is Qt's busy indicator.
    DownloadItemWidget item(DownloadStateText(), download(0, -1));
    EXPECT_EQ(child<QProgressBar>(&item, "DownloadProgress")->maximum(), 0) << "busy bar";

    item.setSnapshot(download(3072, 3072, Phase::Completed));
    EXPECT_EQ(buttonsShown(&item), QStringLiteral("OpenButton OpenFolderButton"));
    EXPECT_EQ(child<QProgressBar>(&item, "DownloadProgress")->value(), 100);
    EXPECT_EQ(child<QLabel>(&item, "DownloadState")->text(), QStringLiteral("Completed, 3.0 KB"));

    // Cancelled and failed downloads show no button at all.
    for (const Phase phase : {Phase::Cancelled, Phase::Failed}) {
        item.setSnapshot(download(100, 3072, phase));
        EXPECT_EQ(buttonsShown(&item), QString()) << int(phase);
    }
}

TEST(DownloadItemWidget, ButtonTextsComeInTheActiveLanguage)
{
    // The translator knows only "&Cancel" and returns an empty string otherwise. The row then
    // keeps the English text, as the check on OpenButton shows.
    const DownloadStateText texts([](const QString &text) {
        return text == QLatin1String("&Cancel") ? QStringLiteral(u"取消(&C)") : QString();
    });
    DownloadItemWidget item(texts, download(0, 10));
    EXPECT_EQ(child<QPushButton>(&item, "CancelButton")->text(), QStringLiteral(u"取消(&C)"));
    EXPECT_EQ(child<QPushButton>(&item, "OpenButton")->text(), QStringLiteral("&Open"));
}

class DownloadsPanelTest : public ::testing::Test
{
protected:
    DownloadsPanelTest() : panel(DownloadStateText())
    {
        // Records each URL and reports success, so nothing is really launched.
        panel.setUrlOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }

    DownloadsPanel panel;
    QList<QUrl> opened;
};

TEST_F(DownloadsPanelTest, ANewDownloadBringsThePanelUp)
{
    EXPECT_FALSE(panel.isVisible());
    DownloadItemWidget *item = panel.addItem(download(0, 10));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.items(), QList<DownloadItemWidget *>{item});
    EXPECT_TRUE(item->isVisible());
}

TEST_F(DownloadsPanelTest, OpensTheFinishedFileOrItsFolderOnTheDesktop)
{
    DownloadItemWidget *item = panel.addItem(download(10, 10, Phase::Completed));
    child<QPushButton>(item, "OpenButton")->click();
    child<QPushButton>(item, "OpenFolderButton")->click();
    // Open passes the file's URL and Open Folder passes its parent folder's URL.
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/data/saved/report.txt")),
                                   QUrl::fromLocalFile(QStringLiteral("/data/saved"))}));
}

TEST_F(DownloadsPanelTest, ClearListTakesAwayOnlyFinishedDownloads)
{
    panel.addItem(download(10, 10, Phase::Completed));
    DownloadItemWidget *running = panel.addItem(download(5, 10));
    panel.addItem(download(5, 10, Phase::Cancelled));
    panel.addItem(download(5, 10, Phase::Failed));

    // Completed, cancelled and failed rows are dropped; only the in-progress row stays, and the
    // dropped row widgets go away with it.
    child<QPushButton>(&panel, "ClearListButton")->click();
    EXPECT_EQ(panel.items(), QList<DownloadItemWidget *>{running});
    EXPECT_EQ(panel.findChildren<DownloadItemWidget *>().size(), 1) << "the rows are gone";
}

TEST_F(DownloadsPanelTest, OpensWhollyOnTheScreenAndComesBackOntoIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Made 400 by 300 larger than the available area, so the panel has to be shrunk and placed to
    // fit.
    panel.resize(area.width() + 400, area.height() + 300);
    panel.addItem(download(0, 10));
    EXPECT_TRUE(area.contains(panel.frameGeometry()))
        << text(panel.frameGeometry()) << " in " << text(area);

    // Pushed off the screen, then shown again by the next download.
    panel.hide();
    // Moved 200 past the right edge and 500 above the top while hidden; the next added row must
    // bring it back inside.
    panel.move(area.right() + 200, area.top() - 500);
    panel.addItem(download(0, 10));
    EXPECT_TRUE(area.contains(panel.frameGeometry()))
        << text(panel.frameGeometry()) << " in " << text(area);
}

// A fresh account has no download folder yet; the dialog then opened in the
// program's working folder.
TEST(SaveDialog, OpensInTheUsersDownloadFolderEvenBeforeItExists)
{
    QTemporaryDir home, elsewhere;
    ASSERT_TRUE(home.isValid() && elsewhere.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QString oldWorkingFolder = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home.path()));
    QDir::setCurrent(elsewhere.path());
    // Read after HOME changes, so it names a folder inside the temporary home that does not exist
    // yet.
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);

    QString shownFolder;
    // ask blocks in the dialog's own loop. This 10 ms timer finds the dialog, records its folder
    // and rejects it, so ask returns an empty string.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&shownFolder] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            shownFolder = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    watch.start(10);
    const QString chosen =
        SaveDialog::ask(nullptr, QStringLiteral("Save As"), downloads + QStringLiteral("/a.txt"));

    // HOME and the working folder are process-wide, so they are restored here and do not carry
    // into later tests.
    QDir::setCurrent(oldWorkingFolder);
    qputenv("HOME", oldHome);
    EXPECT_TRUE(downloads.startsWith(home.path())) << downloads.toStdString();
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(shownFolder, downloads);
}

} // namespace
