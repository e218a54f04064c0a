#include "platform/webengine/savedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace SaveDialog {

// Makes sure the proposed folder exists, then opens the save dialog there.
QString ask(QWidget *parent, const QString &title, const QString &proposedPath)
{
    const QFileInfo proposed(proposedPath);
    QString start = proposed.absoluteFilePath();
    // mkpath also succeeds when the folder already exists. On failure only the file name is kept,
    // e.g. "/x/y/report.pdf" becomes "report.pdf" in the home folder.
    if (!QDir().mkpath(proposed.absolutePath()))
        start = QDir::home().filePath(proposed.fileName());
    return QFileDialog::getSaveFileName(parent, title, start);
}

} // namespace SaveDialog
