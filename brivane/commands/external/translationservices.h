#pragma once
// The entries of the "T&ranslate" menu: each sends the current page's address
// to a web translation service by navigating to the service's prefix, the
// address as it is (not encoded: the services expect it so), and a suffix
// naming the language pair. One entry is a separator line.

#include <QString>

#include <optional>

namespace TranslationServices {

inline constexpr int kCount = 21;

// The entry's English caption ("-" for the separator), empty past the end.
QString caption(int index);
bool isSeparator(int index);

// The address entry `index` translates `pageAddress` at; nothing for the
// separator, an index past the end, or a tab without a page (an empty
// address or "about:blank"), where there is nothing to translate.
std::optional<QString> address(int index, const QString &pageAddress);

} // namespace TranslationServices
