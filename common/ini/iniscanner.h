#pragma once
// The character-by-character search of the scanning readers, over a file's
// decoded text. It finds "[" + section + "]" anywhere (a "[" inside a value
// starts a name too), skips the two characters after it, then collects text up
// to each "=" as a key and compares it untrimmed; a collected key that does
// not match costs the rest of its line. Keys are looked for up to the end of
// the text, past the end of the section.

#include <QString>

#include <functional>
#include <optional>

class IniScanner
{
public:
    enum class KeyMatch { Exact, AlsoWithoutFirstCharacter };

    // beforeEachCharacter, when given, runs before every character is read.
    explicit IniScanner(QString text, std::function<void()> beforeEachCharacter = {});

    // The rest of the line after the first matching key, or empty.
    QString valueOf(const QString &section, const QString &key, KeyMatch match);

private:
    std::optional<QChar> next();
    bool nextIs(QChar c) const;
    QString restOfLine();
    bool skipPastHeader(const QString &section);

    QString m_text;
    std::function<void()> m_beforeEachCharacter;
    qsizetype m_position = 0;
};
