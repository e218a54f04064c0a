#pragma once
// Key paths and value names of Brivane's settings, spelled as they are stored
// (the odd spellings are part of the stored format and stay).

#include <QString>

// A value under the settings root, named once, with the type it is read as.
struct NumberSetting
{
    const char *name;
    QString key() const { return QString::fromLatin1(name); }
};
struct TextSetting
{
    const char *name;
    QString key() const { return QString::fromLatin1(name); }
};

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

// Numbers (on/off settings are 0 and 1).
inline constexpr NumberSetting AutomaticallyTab{"AutomaticallyTab"};
inline constexpr NumberSetting BrowserStyle{"BrowserStyle"};
inline constexpr NumberSetting Tabposition{"Tabposition"};
inline constexpr NumberSetting TabStyle{"TabStyle"};
inline constexpr NumberSetting CloseUndo{"CloseUndo"};
inline constexpr NumberSetting AlwaysOpenNewTab{"AlwaysOpenNewTab"};
inline constexpr NumberSetting OpenHomePageList{"OpenHomePageList"};
inline constexpr NumberSetting OpenLumoGroupsCloseAll{"OpenLumoGroupsCloseAll"};
inline constexpr NumberSetting AutoNewLine{"AutoNewLine"};
inline constexpr NumberSetting TextChar{"TextChar"};
inline constexpr NumberSetting DoubleClick{"DoubleClick"};
inline constexpr NumberSetting Transparent{"Transparent"};
inline constexpr NumberSetting Bordersolid{"Bordersolid"};
inline constexpr NumberSetting Autoadjustwidth{"Autoadjustwidth"};
inline constexpr NumberSetting DragTool{"DragTool"};
inline constexpr NumberSetting FlashWindow{"FlashWindow"};
// 1: tabs of one site share a renderer process (off unless set).
inline constexpr NumberSetting OneRendererPerSite{"OneRendererPerSite"};
inline constexpr NumberSetting DefauleBrowser{"DefauleBrowser"};
// The mark of "&Use Proxy": -1 on, 0 off.
inline constexpr NumberSetting ProxyEnabled{"ProxyEnabled"};
inline constexpr NumberSetting Language{"Language"};
inline constexpr NumberSetting Color{"Color"};
inline constexpr NumberSetting WindowLeft{"WindowLeft"};
inline constexpr NumberSetting WindowTop{"WindowTop"};
inline constexpr NumberSetting WindowWidth{"WindowWidth"};
inline constexpr NumberSetting WindowHeight{"WindowHeight"};
inline constexpr NumberSetting WindowState{"WindowState"};
// Who downloads archives and programs: 1 the view, 2 and 3 a download manager.
inline constexpr NumberSetting DownloadUser{"DownloadUser"};
// Plug-ins left out at start: number 1 under their descriptor's file name.
inline const QString PlugInsOffKey = subkey(QStringLiteral("PlugInOff"));

// Texts.
inline constexpr TextSetting AppPath{"AppPath"};
inline constexpr TextSetting Ver{"Ver"};
inline constexpr TextSetting Tile{"Tile"};
inline constexpr TextSetting NewUrl{"NewUrl"};
// The plug-in bar's width in twips, stored as text: positive while open,
// negated while closed.
inline constexpr TextSetting PlugInBar{"PlugInBar"};
inline constexpr TextSetting QuickSavePath{"QuickSavePath"};
// The proxy chosen last from the Proxy menu.
inline constexpr TextSetting ProxyIPTempAddress{"ProxyIPTempAddress"};
inline constexpr TextSetting ToolbarSkin{"ToolbarSkin"};
inline constexpr TextSetting ClosebarSkin{"ClosebarSkin"};
// The drop box's left and top edges in twips, stored as text.
inline constexpr TextSetting QkLeft{"QkLeft"};
inline constexpr TextSetting QkTop{"QkTop"};

// The per-user application settings shared with the side-bar plug-in.
inline const QString PlugInApplication = QStringLiteral("Brivane2001PlugIn");

} // namespace Settings
