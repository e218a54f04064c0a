/*
 * A cursor over the decoded text: next() hands out characters one at a time after running the
 * optional hook, and the search routines build on it. valueOf() rewinds, skipPastHeader() moves
 * past the wanted header, then each key is collected up to "=" and the rest of its line read as
 * the value.
 */
#include "common/ini/iniscanner.h"

IniScanner::IniScanner(QString text, std::function<void()> beforeEachCharacter)
    : m_text(std::move(text)), m_beforeEachCharacter(std::move(beforeEachCharacter))
{}

std::optional<QChar> IniScanner::next()
{
    // The hook runs even at the end of the text, so a read past the end still triggers it.
    if (m_beforeEachCharacter)
        m_beforeEachCharacter();
    if (m_position >= m_text.size())
        return std::nullopt;
    return m_text.at(m_position++);
}

bool IniScanner::nextIs(QChar c) const
{
    // Looks ahead without moving and without running the hook.
    return m_position < m_text.size() && m_text.at(m_position) == c;
}

QString IniScanner::restOfLine()
{
    QString rest;
    while (const std::optional<QChar> c = next()) {
        if (*c == QLatin1Char('\n'))
            break;
        // A lone CR ends the line too; an LF right after it is consumed so CR LF counts as one
        // line end.
        if (*c == QLatin1Char('\r')) {
            if (nextIs(QLatin1Char('\n')))
                next();
            break;
        }
        rest += *c;
    }
    return rest;
}

bool IniScanner::skipPastHeader(const QString &section)
{
    for (;;) {
        const std::optional<QChar> c = next();
        if (!c)
            return false;
        // Any "[" starts a name, even one inside a value.
        if (*c != QLatin1Char('['))
            continue;
        QString name;
        for (;;) {
            const std::optional<QChar> d = next();
            // An unclosed "[" at the end fails the search.
            if (!d)
                return false;
            if (*d == QLatin1Char(']'))
                break;
            name += *d;
        }
        // A different name sends the scan on from after its "]"; a name may span line ends.
        if (name == section) {
            // Meant for the header's CR LF, and taken as two characters
            // whatever they are: after a one-character line end the first
            // character of the next line goes with it.
            next();
            next();
            return true;
        }
    }
}

QString IniScanner::valueOf(const QString &section, const QString &key, KeyMatch match)
{
    // Starting over on each call lets one scanner answer several queries.
    m_position = 0;
    if (!skipPastHeader(section))
        return QString();
    const QString shortKey = key.mid(1);
    for (;;) {
        QString collected;
        for (;;) {
            const std::optional<QChar> c = next();
            // No further "=" in the text ends the search with empty.
            if (!c)
                return QString();
            if (*c == QLatin1Char('='))
                break;
            collected += *c;
        }
        // The value is read for every key, which is how a non-matching line is skipped; a line
        // without "=" joins the next collected key, its line end included.
        const QString rest = restOfLine();
        if (collected == key ||
            (match == KeyMatch::AlsoWithoutFirstCharacter && collected == shortKey))
            return rest;
    }
}
