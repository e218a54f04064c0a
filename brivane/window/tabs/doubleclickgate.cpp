#include "brivane/window/tabs/doubleclickgate.h"

#include <utility>

DoubleClickGate::DoubleClickGate(SettingReader doubleClickEnabled)
    : m_doubleClickEnabled(std::move(doubleClickEnabled))
{}

void DoubleClickGate::tick()
{
    if (m_ticks < kMaxTicks)
        ++m_ticks;
}

bool DoubleClickGate::click(int tag)
{
    // The setting is read whatever the other conditions say.
    const bool enabled = m_doubleClickEnabled && m_doubleClickEnabled();
    bool closes = false;
    if (enabled && m_ticks > 1)
        m_remembered = tag; // a first click
    else if (m_remembered == tag && m_ticks < 2)
        closes = true; // the second click on the same tab
    m_ticks = 0;
    return closes;
}
