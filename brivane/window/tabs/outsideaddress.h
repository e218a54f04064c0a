#pragma once
// The rule for addresses that come from outside the window: the command line,
// a hand-over from a second start, group files, the start-up list, the list of
// pages to reopen (and later shortcut files and the drop box). Such a text was
// chosen by whoever started the program or wrote the file, not by the user at
// the address bar, so it must never run script inside the page the user is
// looking at: a script address from outside is refused.

#include <QString>

namespace OutsideAddress {

// True for a "javascript:" address in any letter case, also behind leading
// blanks, control characters or quotes (OpenAddress strips a quote, the view
// strips blanks) and with tabs or line breaks inside it (URL parsers drop
// them, so "java<TAB>script:" is still a script address).
bool isScript(const QString &address);

} // namespace OutsideAddress
