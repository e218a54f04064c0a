#include "brivane/settings/handover.h"

#include "brivane/settings/settingsnames.h"

#include <thread>
#include <utility>

namespace {

const QString kNewUrl = Settings::NewUrl.key();
constexpr int kTakeBackTries = 20;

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

HandOver::Receipt HandOver::confirm(const QString &commandLine,
                                    const std::function<bool()> &instanceEnded,
                                    std::chrono::milliseconds waitLimit)
{
    if (commandLine.isEmpty())
        return Receipt::Taken;
    const auto deadline = std::chrono::steady_clock::now() + waitLimit;
    for (;;) {
        // A read that fails (the store busy for a moment) tells nothing.
        const QString there = m_store.ReadLongText(Settings::Root, kNewUrl);
        if (there != kFailureMarker && there != commandLine)
            return Receipt::Taken;
        if (instanceEnded())
            return takeBack(commandLine) ? Receipt::InstanceEnded : Receipt::Taken;
        if (std::chrono::steady_clock::now() >= deadline)
            return takeBack(commandLine) ? Receipt::NotTaken : Receipt::Taken;
        m_pause();
    }
}

bool HandOver::takeBack(const QString &commandLine)
{
    // A store busy for a moment is tried again. One that stays busy leaves
    // the value as it is, and the command line counts as this start's still.
    QString taken = kFailureMarker;
    for (int tries = 0; tries < kTakeBackTries && taken == kFailureMarker; ++tries) {
        if (tries > 0)
            m_pause();
        taken = m_store.TakeLongText(Settings::Root, kNewUrl);
    }
    if (taken == commandLine || taken == kFailureMarker)
        return true;
    // Between the look and the take the running instance took this command
    // line, and another start wrote its own.
    if (!taken.isEmpty())
        m_store.WriteTextIfEmpty(Settings::Root, kNewUrl, taken);
    return false;
}

QString HandOver::take()
{
    const QString handed = m_store.TakeLongText(Settings::Root, kNewUrl);
    return handed == kFailureMarker ? QString() : handed;
}
