#include "brivane/window/status/statusfilter.h"

namespace {

// The engine's own messages while it loads a page ("done", "opening ...",
// "connected ..."): always worth showing.
const QString kLoadMessagePrefixes[] = {
    QStringLiteral(u"完成"),
    QStringLiteral(u"正在"),
    QStringLiteral(u"已"),
};

// Characters that take one byte in the program's multibyte encoding (UTF-8).
bool isSingleByte(QChar c)
{
    return c.unicode() < 0x80;
}

} // namespace

bool StatusFilter::toggle()
{
    m_on = !m_on;
    return m_on;
}

bool StatusFilter::passes(const QString &text)
{
    for (const QString &prefix : kLoadMessagePrefixes)
        if (text.startsWith(prefix))
            return true;
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return isSingleByte(first) && first != QLatin1Char(' ') &&
           text.contains(QLatin1String("http://"));
}

std::optional<QString> StatusFilter::shownText(int tabNumber, const QString &text) const
{
    if (m_on && !passes(text))
        return std::nullopt;
    return panelText(tabNumber, text);
}

QString StatusFilter::panelText(int tabNumber, const QString &text)
{
    return QStringLiteral("No.") + QString::number(tabNumber) + QLatin1Char(':') + text;
}
