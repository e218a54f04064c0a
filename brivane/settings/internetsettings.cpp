/*
 * Maps the internet settings onto store values: the user's proxy list, last chosen proxy and proxy
 * mark under the settings root, and the engine's proxy server, switch, connection blocks, offline
 * mode and media switches under the engine's keys. SwitchProxy builds the connection block before
 * writing anything. engineSettings gathers the engine-side values through the same reads the
 * getters use. Failed reads become the empty text or off, and no write result is checked.
 */
#include "brivane/settings/internetsettings.h"

#include "brivane/settings/connectionblock.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/settings/storedlist.h"

namespace {

const QString kProxyServer = QStringLiteral("ProxyServer");
const QString kProxyEnable = QStringLiteral("ProxyEnable");
const QString kGlobalUserOffline = QStringLiteral("GlobalUserOffline");
const QString kSavedLegacySettings = QStringLiteral("SavedLegacySettings");

} // namespace

const QString InternetSettings::kInternetSettingsKey = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings");
const QString InternetSettings::kConnectionsKey =
    InternetSettings::kInternetSettingsKey + QStringLiteral("\\Connections");

InternetSettings::InternetSettings(SettingsStore &store) : m_store(store)
{}

QStringList InternetSettings::proxies() const
{
    return StoredList::read(m_store, Settings::ProxyKey, QStringLiteral("Porxy"), kMaxProxies);
}

QString InternetSettings::chosenProxy() const
{
    // A failed read gives the failure marker, mapped here to the empty text, so a stored "Error"
    // also reads as no choice.
    const QString address = m_store.ReadText(Settings::Root, Settings::ProxyIPTempAddress.key());
    return address == kFailureMarker ? QString() : address;
}

void InternetSettings::setChosenProxy(const QString &address)
{
    m_store.WriteText(Settings::Root, Settings::ProxyIPTempAddress.key(), address);
}

bool InternetSettings::proxyMarked() const
{
    const NumberRead marked = m_store.ReadNumber(Settings::Root, Settings::ProxyEnabled.key());
    // A failed read counts as off; any stored nonzero number, not only -1, counts as on.
    return !marked.failed() && *marked.value != 0;
}

void InternetSettings::setProxyMarked(bool on)
{
    m_store.WriteNumber(Settings::Root, Settings::ProxyEnabled.key(), on ? -1 : 0);
}

InternetSettings::SwitchResult InternetSettings::SwitchProxy(const QString &address, bool on)
{
    const std::optional<QByteArray> block = ConnectionBlock::build(address, on);
    // build gives nothing for an address too long for the block; returning here leaves every value
    // as it was.
    if (!block)
        return SwitchResult::AddressTooLong;
    const QString bytes = ConnectionBlock::asStoreBytes(*block);
    // Writes into a missing key store nothing, so the Connections key is made first; the same
    // bytes then go under the unnamed active connection and SavedLegacySettings.
    m_store.CreateKey(kConnectionsKey);
    m_store.WriteBytes(kConnectionsKey, activeConnection(), bytes);
    m_store.WriteBytes(kConnectionsKey, kSavedLegacySettings, bytes);
    m_store.WriteText(kInternetSettingsKey, kProxyServer, address);
    // The engine's switch is stored 1 or 0, unlike the -1 or 0 of the user's mark.
    m_store.WriteNumber(kInternetSettingsKey, kProxyEnable, on ? 1 : 0);
    return SwitchResult::Written;
}

bool InternetSettings::offline() const
{
    // Only a stored 1 counts as offline; a failed read or any other number means online.
    return m_store.ReadNumber(kInternetSettingsKey, kGlobalUserOffline).is(1);
}

void InternetSettings::setOffline(bool offline)
{
    // The key is made first because a write into a missing key stores nothing.
    m_store.CreateKey(kInternetSettingsKey);
    m_store.WriteNumber(kInternetSettingsKey, kGlobalUserOffline, offline ? 1 : 0);
}

QString InternetSettings::mediaValueName(Media media)
{
    switch (media) {
    case Media::Images:
        return QStringLiteral("Display Inline Images");
    case Media::Videos:
        return QStringLiteral("Display Inline Videos");
    case Media::Sounds:
        return QStringLiteral("Play_Background_Sounds");
    case Media::Animations:
        return QStringLiteral("Play_Animations");
    }
    return {};
}

bool InternetSettings::mediaOn(Media media) const
{
    // A missing value reads as the failure marker, which is not "no", so an unset switch counts as
    // on.
    return m_store.ReadText(Settings::EngineMainKey, mediaValueName(media)) != QLatin1String("no");
}

void InternetSettings::setMedia(Media media, bool on)
{
    m_store.CreateKey(Settings::EngineMainKey);
    m_store.WriteText(Settings::EngineMainKey, mediaValueName(media),
                      on ? QStringLiteral("yes") : QStringLiteral("no"));
}

EngineSettings InternetSettings::engineSettings() const
{
    EngineSettings settings;
    // Taken from the engine's own switch, not the user's mark: proxyOn needs a stored 1.
    settings.proxyOn = m_store.ReadNumber(kInternetSettingsKey, kProxyEnable).is(1);
    const QString server = m_store.ReadText(kInternetSettingsKey, kProxyServer);
    settings.proxyAddress = server == kFailureMarker ? QString() : server;
    settings.offline = offline();
    settings.images = mediaOn(Media::Images);
    settings.videos = mediaOn(Media::Videos);
    settings.sounds = mediaOn(Media::Sounds);
    settings.animations = mediaOn(Media::Animations);
    return settings;
}
