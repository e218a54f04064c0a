#pragma once
// A menu taller than its screen: the toolkit lays it out in columns, which
// keeps every entry with its caption and command as long as the columns fit
// the screen's width. When they would not, entries past the right edge could
// not be reached, so the menu scrolls instead.

class QMenu;

namespace TallMenu {

// Chooses columns or scrolling for the menu's entries as they stand now.
void fitToScreen(QMenu *menu);
// Whether the menu scrolls (rather than breaking into columns).
bool scrolls(const QMenu *menu);

} // namespace TallMenu
