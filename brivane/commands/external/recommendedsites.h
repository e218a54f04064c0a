#pragma once
// The "Good Web Site" menu: eight recommended sites, each opened like a typed
// address. Entries 0 to 5 are download sites for readers of Chinese (which of
// them show is the language's business), 6 and 7 the general ones.

#include <QString>

namespace RecommendedSites {

inline constexpr int kCount = 8;

QString caption(int index);
// Empty past the end.
QString address(int index);

} // namespace RecommendedSites
