#pragma once
// The desktop's mail programs: the applications whose desktop entries say
// they handle "mailto:" addresses (MimeType x-scheme-handler/mailto), and the
// one the desktop's defaults (mimeapps.list) choose. Each comes with a
// command line for CommandLineLauncher, made from the entry's Exec line with
// the desktop's field codes (%u, %U, %f ...) left out, so the program starts
// with no address of its own.

#include <QList>
#include <QString>
#include <QStringList>

struct MailtoHandler
{
    QString id;          // the desktop file id, "mail-client.desktop"
    QString name;        // the entry's Name
    QString commandLine; // its Exec as a command line

    bool operator==(const MailtoHandler &) const = default;
};

namespace MailtoHandlers {

// The handlers found in `applicationFolders`, earlier folders first; an id
// met again in a later folder is the same program and is passed over, as is
// an entry marked Hidden or without Name or Exec.
QList<MailtoHandler> find(const QStringList &applicationFolders);

// The id the first of `mimeappsFiles` that names one gives for mailto
// addresses under "Default Applications", or empty.
QString defaultId(const QStringList &mimeappsFiles);

// The desktop's folders and files, most important first.
QStringList systemApplicationFolders();
QStringList systemMimeappsFiles();

// An Exec value (already unescaped as a string) as a command line: field
// codes dropped, "%%" as "%", every argument quoted where it needs it.
QString commandLineFromExec(const QString &exec);

} // namespace MailtoHandlers
