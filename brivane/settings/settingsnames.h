#pragma once
// Key paths and value names of Brivane's settings, spelled as they are stored
// (the odd spellings are part of the stored format and stay).

#include <QString>

#include <algorithm>
#include <limits>
#include <optional>

// What the program can use of a number it reads: a stored number beyond the
// range is read as the nearest end of it, so a damaged or hand-edited value
// never gives a window, a bar or an animation of absurd size.
struct NumberRange
{
    qint32 least = std::numeric_limits<qint32>::min();
    qint32 most = std::numeric_limits<qint32>::max();

    constexpr qint32 bounded(qint64 value) const
    {
        return static_cast<qint32>(std::clamp<qint64>(value, least, most));
    }
    constexpr double boundedReal(double value) const
    {
        return std::clamp<double>(value, least, most);
    }
};

// The ranges, in one place, for the store and the program's files alike.
namespace Bounds {
// Places and sizes in twips (15 a pixel): X11 keeps every window within
// 32767 pixels of the screen's origin.
inline constexpr qint32 kMaxTwips = 32767 * 15;
inline constexpr NumberRange Place{-kMaxTwips, kMaxTwips};
inline constexpr NumberRange Size{0, kMaxTwips};
// The font size of a language file, in points.
inline constexpr NumberRange FontPoints{1, 72};
} // namespace Bounds

// A value under the settings root, named once, with the type it is read as
// and, for numbers, the range the program can use.
struct NumberSetting
{
    const char *name;
    NumberRange range{};
    QString key() const { return QString::fromLatin1(name); }
};
// A text; `number` for a text that holds a number (read through
// Configuration::number).
struct TextSetting
{
    const char *name;
    std::optional<NumberRange> number{};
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
// Plug-ins left out at start: number 1 under their descriptor's file name.
inline const QString PlugInsOffKey = subkey(QStringLiteral("PlugInOff"));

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
inline constexpr NumberSetting WindowLeft{"WindowLeft", Bounds::Place};
inline constexpr NumberSetting WindowTop{"WindowTop", Bounds::Place};
inline constexpr NumberSetting WindowWidth{"WindowWidth", Bounds::Size};
inline constexpr NumberSetting WindowHeight{"WindowHeight", Bounds::Size};
inline constexpr NumberSetting WindowState{"WindowState"};
// Who downloads archives and programs: 1 the view, 2 and 3 a download manager.
inline constexpr NumberSetting DownloadUser{"DownloadUser"};

// Texts.
inline constexpr TextSetting AppPath{"AppPath"};
inline constexpr TextSetting Ver{"Ver"};
inline constexpr TextSetting Tile{"Tile"};
inline constexpr TextSetting NewUrl{"NewUrl"};
// The plug-in bar's width in twips, stored as text: positive while open,
// negated while closed.
inline constexpr TextSetting PlugInBar{"PlugInBar", Bounds::Place};
inline constexpr TextSetting QuickSavePath{"QuickSavePath"};
// The proxy chosen last from the Proxy menu.
inline constexpr TextSetting ProxyIPTempAddress{"ProxyIPTempAddress"};
inline constexpr TextSetting ToolbarSkin{"ToolbarSkin"};
inline constexpr TextSetting ClosebarSkin{"ClosebarSkin"};
// The drop box's left and top edges in twips, stored as text.
inline constexpr TextSetting QkLeft{"QkLeft", Bounds::Place};
inline constexpr TextSetting QkTop{"QkTop", Bounds::Place};

// The per-user application settings shared with the side-bar plug-in.
inline const QString PlugInApplication = QStringLiteral("Brivane2001PlugIn");

} // namespace Settings
