#pragma once
// Key paths and value names of Brivane's settings, spelled as they are stored
// (the odd spellings are part of the stored format and stay).

#include <QString>

namespace Settings {

inline const QString Root = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane");

inline QString subkey(const QString &name)
{
    return Root + QLatin1Char('\\') + name;
}

inline const QString HomeKey = subkey(QStringLiteral("Home"));
inline const QString ExeKey = subkey(QStringLiteral("EXE"));
inline const QString ProxyKey = subkey(QStringLiteral("Porxy"));
inline const QString MinUrlKey = subkey(QStringLiteral("MinURL"));
inline const QString BlacklistKey = subkey(QStringLiteral("ShitListURL"));
inline const QString StartupKey = subkey(QStringLiteral("Startup"));
inline const QString ToolbarKey = subkey(QStringLiteral("Toolbar"));
inline const QString BeforeCloseKey = subkey(QStringLiteral("BeforCloseUrl"));
inline const QString QuickTextKey = subkey(QStringLiteral("QuickTF"));

inline const QString GroupClassKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\CLASSES\\.nrp");
inline const QString TypedUrlsKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer\\TypedUrls");
inline const QString EngineMainKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer\\Main");

// The per-user application settings shared with the side-bar plug-in.
inline const QString PlugInApplication = QStringLiteral("Brivane2001PlugIn");

} // namespace Settings
