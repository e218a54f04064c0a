#pragma once
// Completion of a typed address by the key held with Enter: exactly Ctrl,
// exactly Shift or exactly Alt puts that key's prefix before the text and its
// suffix after it ("Http1"/"Com1", "Http2"/"Com2", "Http3"/"Com3" under the
// settings root). The six texts are read from the store at every use, so an
// edit in the options takes effect at the next Enter. The text is never
// examined or encoded: a text that already carries the prefix gets it again,
// and blanks stay blanks (Alt's default prefix makes a web search of it).

#include <QString>

#include <optional>

class SettingsStore;

class AddressCompletion
{
public:
    explicit AddressCompletion(SettingsStore &store);

    // The completed text, or nothing when the modifier state (see
    // AddressModifiers) is not exactly one of the three keys.
    std::optional<QString> complete(const QString &text, int modifiers);

    // Which affix pair a modifier state uses: 1 Ctrl, 2 Shift, 3 Alt.
    static std::optional<int> affixNumber(int modifiers);

private:
    // A stored affix; an affix that cannot be read adds nothing.
    QString readAffix(const QString &name);

    SettingsStore &m_store;
};
