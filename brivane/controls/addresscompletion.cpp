/*
 * Builds a completed address from the typed text and one modifier key, reading the chosen prefix
 * and suffix from the settings store each time.
 */
#include "brivane/controls/addresscompletion.h"

#include "brivane/controls/addressmodifiers.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"

AddressCompletion::AddressCompletion(SettingsStore &store) : m_store(store)
{}

std::optional<int> AddressCompletion::affixNumber(int modifiers)
{
    // Only a single key matches, so Ctrl+Shift (value 3) gives none and no completion.
    switch (modifiers) {
    case AddressModifiers::Ctrl:
        return 1;
    case AddressModifiers::Shift:
        return 2;
    case AddressModifiers::Alt:
        return 3;
    default:
        return std::nullopt;
    }
}

std::optional<QString> AddressCompletion::complete(const QString &text, int modifiers)
{
    const std::optional<int> number = affixNumber(modifiers);
    if (!number)
        return std::nullopt;
    const QString digit = QString::number(*number);
    // For Shift and the text example, the result is the stored Http2 text, then example, then the
    // stored Com2 text.
    return readAffix(QStringLiteral("Http") + digit) + text +
           readAffix(QStringLiteral("Com") + digit);
}

QString AddressCompletion::readAffix(const QString &name)
{
    const QString affix = m_store.ReadText(Settings::Root, name);
    // A read that returns kFailureMarker counts as empty, so the other two parts still join.
    return affix == kFailureMarker ? QString() : affix;
}
