#pragma once
// The internet settings as the store keeps them: the user's proxy list and
// last choice (under the settings root) and the engine's own values (proxy
// server and switch, the per-connection proxy blocks, offline mode, the media
// switches) under the engine's paths, byte for byte as other readers of the
// store expect them. Writes are passed over when the store refuses them; the
// one refusal reported is a proxy address too long for its block.

#include "platform/enginesettings.h"

#include <QString>
#include <QStringList>

class SettingsStore;

class InternetSettings
{
public:
    enum class Media { Images, Videos, Sounds, Animations };
    enum class SwitchResult { Written, AddressTooLong };

    static const QString kInternetSettingsKey;
    static const QString kConnectionsKey;
    // The proxy list is read for positions 0 to 254.
    static constexpr int kMaxProxies = 255;

    explicit InternetSettings(SettingsStore &store);

    QStringList proxies() const;
    // The proxy chosen last from the Proxy menu; empty when there is none.
    QString chosenProxy() const;
    void setChosenProxy(const QString &address);
    // The mark of "&Use Proxy" as last left (stored -1 on, 0 off).
    bool proxyMarked() const;
    void setProxyMarked(bool on);

    // The dial-up connection whose block the engine uses. This desktop has
    // no dial-up profiles for the engine to pick from, so it is always the
    // unnamed one.
    static QString activeConnection() { return QString(); }
    // Writes the blocks under the active connection and "SavedLegacySettings",
    // then the proxy server and switch. A too long address writes nothing.
    SwitchResult SwitchProxy(const QString &address, bool on);

    bool offline() const;
    void setOffline(bool offline);
    // On unless the engine value reads exactly "no".
    bool mediaOn(Media media) const;
    void setMedia(Media media, bool on);
    static QString mediaValueName(Media media);

    // Everything the engine is to follow, as stored now.
    EngineSettings engineSettings() const;

private:
    SettingsStore &m_store;
};
