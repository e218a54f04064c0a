#pragma once
// Makes the program the desktop's default browser the freedesktop way: a
// desktop entry in the user's applications folder, a shared-mime-info type
// for the group files ("*.nrp"), and the user's mimeapps.list
// defaults for web addresses, HTML pages and group files. Only our own lines
// of mimeapps.list change: every other line, section and comment stays, and
// another program's name in a default we take stays behind ours. Withdrawing
// takes our name out of the defaults and keeps the desktop entry, so the
// program stays on offer for "Open With". Folders missing on a fresh machine
// are made; running either twice changes nothing more.

#include <QString>
#include <QStringList>

namespace DesktopDefaultBrowser {

inline constexpr char kDesktopId[] = "brivane.desktop";
inline constexpr char kGroupType[] = "application/x-brivane-group";

struct Folders
{
    QString dataHome;   // $XDG_DATA_HOME, ~/.local/share when unset
    QString configHome; // $XDG_CONFIG_HOME, ~/.config when unset
    static Folders fromEnvironment();
};

// The types we become the default for, in the order they are written.
QStringList defaultTypes();
// The desktop entry's text for the program and icon at these paths.
QString desktopEntry(const QString &programPath, const QString &iconPath);
// Exec's program part, quoted as desktop entries quote arguments.
QString quotedExecArgument(const QString &argument);
// mimeapps.list's text with our name first (or, withdrawing, gone) in the
// defaults of the given types.
QString withDefaults(const QString &mimeapps, const QStringList &types, bool ours);

// Whether mimeapps.list's defaults name us first for web addresses (http):
// what the desktop opens a link with, whoever registered it.
bool isDefaultIn(const QString &mimeapps);
bool isDefault(const Folders &folders);

// False when a file could not be written; what could be written stays.
bool registerAsDefault(const Folders &folders, const QString &programPath, const QString &iconPath);
bool unregisterAsDefault(const Folders &folders);

} // namespace DesktopDefaultBrowser
