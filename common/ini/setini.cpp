/*
 * The writer works on whole lines: it reads them, finds the header and the entry comparing with
 * outer spaces removed, edits the list and writes all of it back. The two scanners hand the
 * decoded text to an IniScanner and differ only in key matching and the per-character hook.
 */
#include "common/ini/setini.h"

#include "common/ini/inientry.h"
#include "common/ini/iniscanner.h"
#include "common/ini/initext.h"

#include <optional>

namespace {

// Only spaces: tabs and other blanks stay part of names.
QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Example: "  [Main] " becomes "[Main]", while a leading tab stays.
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// Sets the key in the lines; leaves them alone when no line is the header.
void setKey(QStringList &lines, const QString &section, const QString &key, const QString &value)
{
    // Section " Main " matches the line "  [Main]  " but not "[ Main ]": spaces inside the
    // brackets are kept.
    const QString header = QLatin1Char('[') + trimSpaces(section) + QLatin1Char(']');
    qsizetype line = 0;
    while (line < lines.size() && trimSpaces(lines.at(line)) != header)
        ++line;
    if (line == lines.size())
        return;

    const QString wantedKey = trimSpaces(key);
    // The written line keeps the key as given, spaces included; only matching uses the trimmed
    // form.
    const QString newLine = key + QLatin1Char('=') + value;
    // The body ends at the first empty line or line starting with "[", checked untrimmed.
    for (++line; line < lines.size() && !IniText::endsBody(lines.at(line)); ++line) {
        const std::optional<IniEntry> entry = IniEntry::parse(lines.at(line));
        if (entry && trimSpaces(entry->key) == wantedKey) {
            lines[line] = newLine;
            return;
        }
    }
    // With no match, line stands just after the body, so the entry goes after the last body line
    // and before the empty line or header that closed it.
    lines.insert(line, newLine);
}

QString scanFile(const QString &path, const QString &section, const QString &key,
                 IniScanner::KeyMatch match, const std::function<void()> &beforeEachCharacter)
{
    // An unreadable file is treated like a missing key.
    std::optional<QString> text = IniText::read(path);
    if (!text)
        return QString();
    return IniScanner(std::move(*text), beforeEachCharacter).valueOf(section, key, match);
}

} // namespace

bool IniWriteValue(const QString &path, const QString &section, const QString &key,
                   const QString &value)
{
    std::optional<QStringList> lines = IniText::readLines(path);
    if (!lines)
        return false;
    // A file without the header is left unchanged here but still written below, so true does not
    // show that the key was set.
    setKey(*lines, section, key, value);
    // Rewritten even when nothing changed, which makes every line end CR LF.
    return IniText::replaceWithLines(path, *lines);
}

QString IniScanValue(const QString &path, const QString &section, const QString &key)
{
    return scanFile(path, section, key, IniScanner::KeyMatch::Exact, {});
}

QString IniScanValueLoose(const QString &path, const QString &section, const QString &key,
                          const std::function<void()> &beforeEachCharacter)
{
    // Loose matching also accepts the key without its first character; the hook is passed through
    // to run before each character.
    return scanFile(path, section, key, IniScanner::KeyMatch::AlsoWithoutFirstCharacter,
                    beforeEachCharacter);
}
