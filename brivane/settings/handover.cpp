#include "brivane/settings/handover.h"

#include "brivane/settings/settingsnames.h"

#include <thread>
#include <utility>

namespace {

const QString kNewUrl = Settings::NewUrl.key();

} // namespace

HandOver::HandOver(SettingsStore &store, Pause pause) : m_store(store), m_pause(std::move(pause))
{
    if (!m_pause)
        m_pause = [] { std::this_thread::sleep_for(kRetryPause); };
}

bool HandOver::give(const QString &commandLine, std::chrono::milliseconds waitLimit)
{
    const auto deadline = std::chrono::steady_clock::now() + waitLimit;
    for (;;) {
        // The running instance makes the root at its start; a second start
        // that comes first must not lose its command line to a missing key.
        m_store.CreateKey(Settings::Root);
        if (m_store.WriteTextIfEmpty(Settings::Root, kNewUrl, commandLine) ==
            StoreBackend::ConditionalWrite::Written)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        m_pause();
    }
}

QString HandOver::take()
{
    const QString handed = m_store.TakeLongText(Settings::Root, kNewUrl);
    return handed == kFailureMarker ? QString() : handed;
}
