#pragma once
// The language chosen on a first start, from the system's language: the
// locale's language, script and region stand in for the old numeric
// language identifiers. The result is a position in the Language menu:
// 2 for Simplified Chinese, 1 for Traditional Chinese, 0 (English) otherwise.

#include <QLocale>

namespace SystemLanguage {

// The locale the desktop shows its texts in (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), not the one it formats numbers in.
QLocale uiLocale();

int defaultIndex(const QLocale &locale);

} // namespace SystemLanguage
