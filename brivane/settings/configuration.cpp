/*
 * Fills in missing settings at start and offers typed reads and writes of the settings root.
 * EnsureDefaults first creates the root and its subkeys. It then writes each default, through
 * ensureNumber and ensureText, only where the stored value cannot be read, except for a few values
 * it writes on every run. Numeric reads are clamped to the setting's range, and
 * number(TextSetting) turns a stored decimal text into a bounded whole number.
 */
#include "brivane/settings/configuration.h"

#include "brivane/settings/settingsnames.h"
#include "common/appsettings/appsettings.h"
#include "common/privatefiles/privatefiles.h"

#include <QUrl>

#include <array>
#include <cmath>
#include <utility>

namespace {

// On/off and small-number settings with their defaults, in the order the
// defaults pass visits them.
const std::array<std::pair<NumberSetting, qint32>, 15> kNumberDefaults{{
    {Settings::AutomaticallyTab, 0},
    {Settings::BrowserStyle, 1},
    {Settings::Tabposition, 0},
    {Settings::TabStyle, 1},
    {Settings::CloseUndo, 0},
    {Settings::AlwaysOpenNewTab, 1},
    {Settings::OpenHomePageList, 1},
    {Settings::OpenLumoGroupsCloseAll, 0},
    {Settings::AutoNewLine, 1},
    {Settings::TextChar, 10},
    {Settings::DoubleClick, 0},
    {Settings::Transparent, 1},
    {Settings::Bordersolid, 0},
    {Settings::Autoadjustwidth, 1},
    {Settings::DragTool, 1},
}};

// Buttons of the standard toolbar that a first start hides.
constexpr std::array<int, 13> kHiddenToolbarButtons{13, 14, 15, 17, 22, 23, 24,
                                                    25, 27, 28, 29, 30, 32};

const QString kSubkeys[] = {
    QStringLiteral("Home"),    QStringLiteral("EXE"),           QStringLiteral("Porxy"),
    QStringLiteral("MinURL"),  QStringLiteral("ShitListURL"),   QStringLiteral("Startup"),
    QStringLiteral("Toolbar"), QStringLiteral("BeforCloseUrl"), QStringLiteral("QuickTF")};

// Only a forward slash counts: "/opt/app" becomes "/opt/app/", and a folder already ending in / is
// returned unchanged.
QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

Configuration::Configuration(SettingsStore &store, AppSettings &appSettings, Folders folders)
    : m_store(store), m_appSettings(appSettings), m_folders(std::move(folders))
{}

QString Configuration::defaultHomePage() const
{
    return QUrl::fromLocalFile(withSlash(m_folders.program) + QStringLiteral("Help/welcome.html"))
        .toString();
}

QString Configuration::defaultSearchPrefix()
{
    return QStringLiteral("https://search.yahoo.com/bin/search?p=");
}

QString Configuration::defaultQuickSavePath() const
{
    return withSlash(m_folders.writableProgram) + QStringLiteral("QuickSave/");
}

NumberRead Configuration::number(const QString &name) const
{
    return m_store.ReadNumber(Settings::Root, name);
}

QString Configuration::text(const QString &name) const
{
    return m_store.ReadText(Settings::Root, name);
}

NumberRead Configuration::read(NumberSetting setting) const
{
    NumberRead read = number(setting.key());
    // A failed read keeps its empty value; only a value actually read is clamped to the range.
    if (read.value)
        read.value = setting.range.bounded(*read.value);
    return read;
}

QString Configuration::read(TextSetting setting) const
{
    return text(setting.key());
}

void Configuration::write(NumberSetting setting, qint32 value)
{
    m_store.WriteNumber(Settings::Root, setting.key(), value);
}

void Configuration::write(TextSetting setting, const QString &text)
{
    m_store.WriteText(Settings::Root, setting.key(), text);
}

// Example: a stored " 12.6 " is trimmed and parsed as 12.6, then bounded by the setting's range
// and rounded half away from zero, giving 13 if the range allows it. Text that is no number, or
// that parses to infinity or NaN, gives nothing.
std::optional<qint32> Configuration::number(TextSetting setting) const
{
    bool numeric = false;
    const double stored = read(setting).trimmed().toDouble(&numeric);
    if (!numeric || !std::isfinite(stored))
        return std::nullopt;
    return static_cast<qint32>(
        std::lround(setting.number.value_or(NumberRange{}).boundedReal(stored)));
}

// Any read that returns the failure marker counts as missing, whatever made the read fail.
bool Configuration::missing(const QString &key, const QString &name) const
{
    return m_store.ReadText(key, name) == kFailureMarker;
}

void Configuration::ensureNumber(const QString &key, const QString &name, qint32 value)
{
    // Only a failed read triggers the write; a stored value outside its range is left as it is.
    if (m_store.ReadNumber(key, name).failed())
        m_store.WriteNumber(key, name, value);
}

void Configuration::ensureText(const QString &key, const QString &name, const QString &value)
{
    if (missing(key, name))
        m_store.WriteText(key, name, value);
}

void Configuration::EnsureDefaults()
{
    const QString &root = Settings::Root;

    // Root and subkeys are created before anything is written, so the writes below have their
    // keys.
    m_store.CreateKey(root);
    for (const QString &name : kSubkeys)
        m_store.CreateKey(Settings::subkey(name));

    for (const auto &[setting, value] : kNumberDefaults)
        ensureNumber(root, setting.key(), value);

    ensureText(root, QStringLiteral("Http1"), QStringLiteral("http://www."));
    ensureText(root, QStringLiteral("Http2"), QStringLiteral("http://www."));
    ensureText(root, QStringLiteral("Http3"), defaultSearchPrefix());
    // The folder is made before its path is stored, and only when no path is stored, so a path
    // chosen later is kept.
    if (missing(root, Settings::QuickSavePath.key())) {
        PrivateFiles::makeFolder(defaultQuickSavePath());
        write(Settings::QuickSavePath, defaultQuickSavePath());
    }

    // Group files belong to the program; written at every start.
    m_store.CreateKey(Settings::GroupClassKey);
    // The empty name writes the key's default value.
    m_store.WriteText(Settings::GroupClassKey, QString(), QStringLiteral("Brivane"));

    ensureText(root, QStringLiteral("Com1"), QStringLiteral(".com"));
    ensureText(root, QStringLiteral("Com2"), QStringLiteral(".net"));
    ensureText(root, QStringLiteral("Com3"), QString());
    ensureText(root, Settings::Tile.key(), QString());
    ensureText(Settings::HomeKey, QStringLiteral("Home0"), defaultHomePage());

    // The width is stored as text, here "-2760".
    ensureText(root, Settings::PlugInBar.key(), QString::number(kDefaultPlugInBar));
    ensureNumber(Settings::BlacklistKey, QStringLiteral("Enabled"), 1);

    // The toolbar's Type marks a first start. Only when it cannot be read are Type and Color set
    // to 0 and the listed buttons hidden, each under a space and its number, such as " 13".
    if (m_store.ReadNumber(Settings::ToolbarKey, QStringLiteral("Type")).failed()) {
        m_store.WriteNumber(Settings::ToolbarKey, QStringLiteral("Type"), 0);
        write(Settings::Color, 0);
        for (int position : kHiddenToolbarButtons)
            m_store.WriteText(Settings::ToolbarKey, QLatin1Char(' ') + QString::number(position),
                              QStringLiteral("False"));
    }

    const QString addressSearch = QStringLiteral("AddressSearch");
    if (m_appSettings.GetAppSetting(Settings::PlugInApplication, addressSearch, addressSearch)
            .isEmpty())
        m_appSettings.SaveAppSetting(Settings::PlugInApplication, addressSearch, addressSearch,
                                     QStringLiteral("2"));

    // Both skin paths depend on the toolbar skin alone: when it is missing, the close-bar skin is
    // overwritten too.
    if (missing(root, Settings::ToolbarSkin.key())) {
        const QString skin = withSlash(m_folders.program) + QStringLiteral("Skin/");
        write(Settings::ToolbarSkin, skin + QStringLiteral("ttb.gif"));
        write(Settings::ClosebarSkin, skin + QStringLiteral("tcb.gif"));
    }

    ensureNumber(root, Settings::WindowState.key(), 0);
}
