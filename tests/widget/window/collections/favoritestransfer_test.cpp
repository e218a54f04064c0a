// Import and export of favorites from the main window, with scripted views:
// the window keeps running while a large file is imported, and what could
// not be read or written is said in a message box, which the test reads and
// closes as a person would.

#include "common/favorites/internetshortcut.h"
#include "tests/support/mainwindowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

namespace {

class FavoritesTransferTest : public MainWindowFixture
{
protected:
    // Runs `command` with the file dialogs answering `chosen`; returns the
    // texts of the message boxes it showed, each closed with its button.
    QStringList run(void (MainWindow::*command)(), const QString &chosen)
    {
        window->setFileDialogShower([chosen](const FileDialogRequest &) { return chosen; });
        QStringList shown;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            ++ticksDuring;
            if (auto *progress =
                    window->findChild<QProgressDialog *>(QStringLiteral("ImportProgress")))
                progressMaximum = std::max(progressMaximum, progress->maximum());
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        watch.start();
        ticksDuring = 0;
        (window.get()->*command)();
        return shown;
    }

    int ticksDuring = 0;
    int progressMaximum = 0;
};

TEST_F(FavoritesTransferTest, ExportIntoAPlaceThatCannotBeWrittenSaysSo)
{
    start();
    const QString missing = dirs.root() + QStringLiteral("/no such folder/Book.htm");
    const QStringList shown = run(&MainWindow::ExportFavorites, missing);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Cannot write ") + missing))
        << shown.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString written = dirs.root() + QStringLiteral("/Book.htm");
    EXPECT_TRUE(run(&MainWindow::ExportFavorites, written).isEmpty());
    EXPECT_TRUE(QFileInfo(written).size() > 0);
}

TEST_F(FavoritesTransferTest, ImportSaysWhatCouldNotBeReadOrWritten)
{
    start();
    const QString missing = dirs.root() + QStringLiteral("/missing.html");
    QStringList shown = run(&MainWindow::ImportFavorites, missing);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(), QStringLiteral("Cannot read ") + missing);

    // Folders nested past the longest path a file system takes fail.
    QByteArray html = "<DL>";
    for (int depth = 0; depth < 20; ++depth)
        html += "<DT><H3>" + QByteArray::number(depth) + QByteArray(250, 'x') + "</H3><DL>";
    html += "<DT><A HREF=\"https://deep/\">Deep</A>";
    const QString file = dirs.writeFile(QStringLiteral("deep.html"), html);
    shown = run(&MainWindow::ImportFavorites, file);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(
        shown.first().contains(QStringLiteral("could not be imported into ") + dirs.favorites()))
        << shown.first().toStdString();
    EXPECT_TRUE(shown.first().split(u'\n').last().endsWith(QStringLiteral("xxxxx")))
        << "the failed folder is named";
}

// The window's event loop runs while a large file is imported, and the
// progress counts the file's entries.
TEST_F(FavoritesTransferTest, ALargeImportRunsBesideTheWindowWithProgress)
{
    start();
    QByteArray html = "<DL>";
    for (int f = 0; f < 10; ++f) {
        html += "<DT><H3>Folder " + QByteArray::number(f) + "</H3><DL>";
        for (int i = 0; i < 999; ++i)
            html += "<DT><A HREF=\"https://e/" + QByteArray::number(i) + "\">Same title</A>\n";
        html += "</DL>";
    }
    const QString file = dirs.writeFile(QStringLiteral("large.html"), html);
    EXPECT_TRUE(run(&MainWindow::ImportFavorites, file).isEmpty());
    EXPECT_GT(ticksDuring, 0) << "the window's events were handled meanwhile";
    EXPECT_EQ(progressMaximum, 10 * 1000);
    EXPECT_EQ(QDir(dirs.favorites() + QStringLiteral("/Folder 9")).entryList(QDir::Files).size(),
              999);
    EXPECT_EQ(
        InternetShortcut::url(dirs.favorites() + QStringLiteral("/Folder 0/Same title (999).url")),
        QStringLiteral("https://e/998"));
}

} // namespace
