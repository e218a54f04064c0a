#pragma once
// Tells whether a click on the tab strip is the second click of a double click
// on the same tab, which closes the tab. Time is counted in ticks of the
// window's 200 ms timer, so a double click is two clicks on the same tab less
// than two ticks apart (200 to 400 ms). The "DoubleClick" setting is read at
// every click through the reader given to the constructor.
//
// Only the user's clicks on the strip come here, never the program's own
// selections, so those can neither begin nor end a double click. The counter
// starts at 0 and the timer starts at the end of start-up, so no click before
// then begins one either.

#include <functional>
#include <optional>

class DoubleClickGate
{
public:
    // Gives true when the "DoubleClick" setting is 1.
    using SettingReader = std::function<bool()>;

    static constexpr int kMaxTicks = 11;

    explicit DoubleClickGate(SettingReader doubleClickEnabled);

    // One timer tick: the counter rises by one, up to kMaxTicks.
    void tick();

    // A click on the tab whose tag is given; true when it closes that tab.
    bool click(int tag);

    int ticks() const { return m_ticks; }
    std::optional<int> rememberedTag() const { return m_remembered; }

private:
    SettingReader m_doubleClickEnabled;
    int m_ticks = 0;
    std::optional<int> m_remembered;
};
