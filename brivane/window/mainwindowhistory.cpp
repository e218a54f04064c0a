// The main window's side of the history: every view's finished loads are
// kept (but for addresses the engine refused), the address bar completes from
// them after the typed addresses, and Options > Clear > History empties them
// after a question.

#include "brivane/window/mainwindow.h"

#include "brivane/controls/combinedcompletionsource.h"
#include "brivane/controls/typedurlcompletionsource.h"
#include "brivane/history/historycompletionsource.h"
#include "brivane/history/historykeeper.h"
#include "brivane/language/uilanguage.h"
#include "common/appsettings/userfolders.h"
#include "platform/browserview.h"
#include "platform/runtimepaths.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

void MainWindow::createHistory()
{
    // Beside the settings store, so a test's store brings its own history.
    const QString file =
        QFileInfo(RuntimePaths::storeFile()).absolutePath() + QStringLiteral("/history.sqlite");
    m_history = new HistoryKeeper(file, UserFolders::historyFolder(), this);
    m_historySource = std::make_unique<HistoryCompletionSource>(file);
    // Opened first here, so a damaged history was kept aside just now.
    if (const QString kept = m_historySource->rescuedFileName(); !kept.isEmpty())
        QTimer::singleShot(0, this, [this, file, kept] {
            QMessageBox::warning(
                this, m_language.LangText(QStringLiteral("Brivane 2001")),
                QStringLiteral("The history %1 was damaged and could not be read. It has been "
                               "kept as %2, and a new history is started.")
                    .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(kept)));
        });
    m_completionSource = std::make_unique<CombinedCompletionSource>(*m_urlSource, *m_historySource);
}

void MainWindow::recordHistoryOf(BrowserView *view)
{
    connect(view, &BrowserView::DownloadComplete, m_history, [this, view] {
        if (!view->addressRefused())
            m_history->recordVisit(view->LocationURL(), view->LocationName());
    });
}

void MainWindow::ClearHistory()
{
    const auto answer = QMessageBox::information(
        this, m_language.LangText(QStringLiteral("Brivane 2001")),
        m_language.LangText(QStringLiteral("Are you sure?")), QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        m_history->clear();
}
