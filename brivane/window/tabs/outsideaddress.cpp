/*
 * Detects script addresses in text from outside the window by two checks. The first is a prefix
 * test on a normalised copy. The second is the scheme that QUrl::fromUserInput reads from the
 * trimmed original.
 */
#include "brivane/window/tabs/outsideaddress.h"

#include <QUrl>

namespace OutsideAddress {

namespace {

bool isStrippedInFront(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control || c == QLatin1Char('"') ||
           c == QLatin1Char('\'');
}

} // namespace

bool isScript(const QString &address)
{
    // Tabs and line breaks are removed everywhere before leading blanks, control characters and
    // quotes are skipped. A quote, then "java", a tab and "script:x" becomes "javascript:x".
    QString text = address;
    text.remove(QLatin1Char('\t'));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    qsizetype start = 0;
    while (start < text.size() && isStrippedInFront(text.at(start)))
        ++start;
    const QString rest = text.mid(start);
    if (rest.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive))
        return true;
    // Whatever the view's own reading of the text makes of it.
    return QUrl::fromUserInput(address.trimmed())
               .scheme()
               .compare(QLatin1String("javascript"), Qt::CaseInsensitive) == 0;
}

} // namespace OutsideAddress
