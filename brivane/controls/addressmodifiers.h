#pragma once
// The modifier state that goes with a submitted address, as the address
// bar's rules count it: one bit per key, other modifiers are not counted.

#include <Qt>

namespace AddressModifiers {

inline constexpr int None = 0;
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;

// The state of a key event's modifiers. The keypad flag of the keypad's Enter
// key and the Meta key do not count.
inline int fromQt(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? Shift : None) |
           (modifiers.testFlag(Qt::ControlModifier) ? Ctrl : None) |
           (modifiers.testFlag(Qt::AltModifier) ? Alt : None);
}

} // namespace AddressModifiers
