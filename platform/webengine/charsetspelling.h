#pragma once
// The names the view reports for a document's character set. The engine
// names encodings as the web's encoding standard does ("Shift_JIS", "GBK",
// "EUC-KR"); the program compares them with the lower-case names its
// encoding menu lists, so the view reports those: lower case, and the name
// the menu uses where the engine decodes a label under another encoding
// (pages labelled gb2312 are decoded as GBK, ks_c_5601-1987 as EUC-KR).

#include <QString>

namespace CharsetSpelling {

// forcedCharset is the character set the user chose for the page, if any:
// an HZ page is shown through GB2312 (see HzDecoder) and reported as HZ.
QString reported(const QString &engineName, const QString &forcedCharset = QString());

// The label the engine knows for a character set the menu forces: the menu's
// "ks_c_5601" is no label of the web's encoding standard, which has
// "ks_c_5601-1987" (EUC-KR).
QString engineLabel(const QString &charset);

} // namespace CharsetSpelling
