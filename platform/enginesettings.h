#pragma once
// What the web engine is told of the internet settings the program keeps in
// its store: the proxy, offline mode and the media switches. The store side
// reads them; an engine applies them to every page, present and future, and
// holds the cookies the user may clear.

#include <QString>

struct EngineSettings
{
    bool proxyOn = false;
    // "host:port" or "host" (port 80), as the user typed it in the proxy list.
    QString proxyAddress;
    bool offline = false;
    bool images = true;
    bool videos = true;
    bool sounds = true;
    bool animations = true;

    bool operator==(const EngineSettings &) const = default;
};

class EngineSettingsTarget
{
public:
    // How the change is taken up: Broadcast applies it at once; Page also
    // makes the network side start over, so the very next request already
    // follows the new proxy.
    enum class Refresh { Broadcast, Page };

    virtual ~EngineSettingsTarget() = default;
    virtual void apply(const EngineSettings &settings, Refresh refresh) = 0;
    // True while a Page refresh is still being taken up.
    virtual bool refreshing() const = 0;
    virtual void clearCookies() = 0;
};
