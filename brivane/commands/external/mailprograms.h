#pragma once
// The mail programs of the "&E-Mail" menu, kept in the store as the desktop
// reports them: one key per program under kClientsKey, named after it, whose
// "shell\open\command" default value is its command line; the desktop's
// default mail program's command line is the default value of
// kMailtoCommandKey (the toolbar's mail key runs it).

#include "platform/shell/mailtohandlers.h"

#include <QList>
#include <QString>
#include <QStringList>

class SettingsStore;

namespace MailPrograms {

inline const QString kClientsKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Clients\\Mail");
inline const QString kMailtoCommandKey =
    QStringLiteral("HKEY_CLASSES_ROOT\\mailto\\shell\\open\\command");
// The menu lists at most this many.
inline constexpr int kMostPrograms = 11;

// Replaces what the store holds with `handlers`; the default is the one whose
// id is `defaultId`, or the first handler when none has it.
void fill(SettingsStore &store, const QList<MailtoHandler> &handlers, const QString &defaultId);

// The names of the stored programs, in order, at most kMostPrograms.
QStringList names(SettingsStore &store);
// The stored command line of `name`; the failure marker when there is none.
QString commandLine(SettingsStore &store, const QString &name);
// The default mail program's command line; the failure marker when none.
QString defaultCommandLine(SettingsStore &store);

// A program named after the web mail service opens its inbox page instead.
bool isWebMail(const QString &name);

} // namespace MailPrograms
