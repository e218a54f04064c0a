/*
 * Acts as a file dialog control configured through properties: filter, filter index, initial
 * directory, file name, default extension, flags and title. Setting the action to open or save
 * builds a FileDialogRequest from those properties and hands it to the shower, by default a
 * QFileDialog. A chosen path gets the default extension when its name has no dot and becomes the
 * file name and title; no choice sets the shared cancelled flag.
 */
#include "brivane/controls/commdlg.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString kEveryFile = QStringLiteral("*");

// "txt" from "txt" or ".txt".
QString bareExtension(const QString &extension)
{
    QString bare = extension;
    // Every leading dot is removed, so ..txt also gives txt.
    while (bare.startsWith(QLatin1Char('.')))
        bare.remove(0, 1);
    return bare;
}

QString toolkitPatterns(const QString &patterns)
{
    QStringList list;
    // Stored patterns are split on semicolons and blank ones are dropped; the rest are joined with
    // spaces as QFileDialog expects.
    for (const QString &pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        if (trimmed.isEmpty())
            continue;
        // Stored filters say "*.*" for every file; taken literally it would
        // miss names without a dot.
        list.append(trimmed == QLatin1String("*.*") ? kEveryFile : trimmed);
    }
    // A pattern list with no usable entry matches every file.
    return list.isEmpty() ? kEveryFile : list.join(QLatin1Char(' '));
}

} // namespace

CommDlg::CommDlg(DialogCancelledFlag &cancelled, FileDialogShower shower)
    : m_cancelled(cancelled), m_shower(std::move(shower))
{
    // With no shower given the toolkit dialog is used; a caller can pass another.
    if (!m_shower)
        m_shower = &CommDlg::showToolkitDialog;
}

QStringList CommDlg::nameFilters(const QString &filter)
{
    // Parts alternate description and patterns: Text|*.txt|All|*.* gives Text (*.txt) and All (*);
    // an odd trailing part is dropped.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2)
        filters.append(
            QStringLiteral("%1 (%2)").arg(parts.at(at), toolkitPatterns(parts.at(at + 1))));
    return filters;
}

QString CommDlg::withDefaultExtension(const QString &path, const QString &extension)
{
    const QString suffix = bareExtension(extension);
    // A dot anywhere in the file name counts as an extension, so report.final stays unchanged; a
    // dot only in the directory part does not count.
    if (suffix.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + suffix;
}

FileDialogRequest CommDlg::request(FileDialogRequest::Kind kind) const
{
    FileDialogRequest request;
    request.kind = kind;
    request.owner = m_owner;
    request.title = m_dialogTitle;
    request.nameFilters = nameFilters(m_filter);
    // The filter index is 1-based; 0 or an index past the list selects the first filter.
    const qsizetype selected = m_filterIndex - 1;
    request.selectedFilter =
        selected >= 0 && selected < request.nameFilters.size() ? int(selected) : 0;
    request.directory = m_initDir;
    request.fileName = m_fileName;
    request.defaultSuffix = bareExtension(m_defaultExt);
    // The must-exist rule is for opening: a save dialog bound by it could
    // never create a file.
    request.fileMustExist = kind == FileDialogRequest::Kind::Open && (m_flags & kFileMustExist);
    request.confirmOverwrite =
        kind == FileDialogRequest::Kind::Save && (m_flags & kOverwritePrompt);
    return request;
}

void CommDlg::setAction(qint16 action)
{
    // Other action values do nothing and leave the cancelled flag as it was.
    if (action != kActionOpen && action != kActionSave)
        return;
    // The active window becomes the owner and is kept for later calls.
    if (!m_owner)
        m_owner = QApplication::activeWindow();

    const auto kind =
        action == kActionOpen ? FileDialogRequest::Kind::Open : FileDialogRequest::Kind::Save;
    const std::optional<QString> chosen = m_shower(request(kind));
    // An empty path counts the same as a cancel.
    if (!chosen || chosen->isEmpty()) {
        m_cancelled.cancelled = true;
        return;
    }
    m_cancelled.cancelled = false;
    m_fileName = withDefaultExtension(*chosen, m_defaultExt);
    // The title is the bare name, extension included, without the directory.
    m_fileTitle = QFileInfo(m_fileName).fileName();
}

std::optional<QString> CommDlg::showToolkitDialog(const FileDialogRequest &request)
{
    QFileDialog dialog(request.owner, request.title, request.directory);
    dialog.setObjectName(QStringLiteral("CommDlgFileDialog"));
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Must-exist limits the choice to existing files; otherwise any name can be typed.
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    // Descriptions only, as the filters were written to be shown.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (!request.nameFilters.isEmpty()) {
        dialog.setNameFilters(request.nameFilters);
        // value() gives an empty string for an index outside the list.
        dialog.selectNameFilter(request.nameFilters.value(request.selectedFilter));
    }
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Only the first selected file is returned.
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}
