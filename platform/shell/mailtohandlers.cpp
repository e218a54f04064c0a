/*
 * Lists the desktop's mail programs by scanning desktop entries in application folders, and reads
 * the desktop's default mail program from mimeapps.list files. readGroup parses both kinds of file
 * into key and value pairs. Exec values pass through unescape, execWords and withoutFieldCodes,
 * and are then requoted with the command-line rules that CommandLineLauncher splits by. Folders
 * and files are taken in the order given, and the first one that supplies an id wins.
 */
#include "platform/shell/mailtohandlers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace MailtoHandlers {

namespace {

const QString kMailtoType = QStringLiteral("x-scheme-handler/mailto");
// Desktop entries and mimeapps.list files are a few kilobytes; anything far
// bigger is not one.
constexpr qint64 kLargestFile = 256 * 1024;

// The lines of one group of a desktop-entry-style file.
QHash<QString, QString> readGroup(const QString &path, const QString &group)
{
    // Lines before any header are ignored, as are comment lines, lines with no '=' or an empty
    // key, and lines from other groups. Localised keys such as Name[fr] remain separate keys.
    QHash<QString, QString> values;
    // Regular files only: opening a FIFO would wait for a writer.
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || info.size() > kLargestFile || !file.open(QIODevice::ReadOnly))
        return values;
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    bool inGroup = false;
    for (const QByteArray &rawLine : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == header;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals <= 0 || line.startsWith(QLatin1Char('#')))
            continue;
        const QString key = line.left(equals).trimmed();
        // When a key repeats, the first value is kept.
        if (!values.contains(key))
            values.insert(key, line.mid(equals + 1).trimmed());
    }
    return values;
}

// The escapes of a desktop entry's string values.
QString unescape(const QString &value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A lone backslash at the very end is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            text.append(c);
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's':
            text.append(QLatin1Char(' '));
            break;
        case 'n':
            text.append(QLatin1Char('\n'));
            break;
        case 't':
            text.append(QLatin1Char('\t'));
            break;
        case 'r':
            text.append(QLatin1Char('\r'));
            break;
        default:
            text.append(next);
            break;
        }
    }
    return text;
}

// The words of an Exec value: blanks separate, double quotes group, and a
// backslash inside quotes takes the next character as it is.
QStringList execWords(const QString &exec)
{
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            // Outside quotes a backslash is an ordinary character. Example: "/opt/a b/mail"
            // --compose %u gives the three words /opt/a b/mail, --compose and %u.
            if (c == QLatin1Char('\\') && i + 1 < exec.size())
                word.append(exec.at(++i));
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                word.append(c);
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            // Marking the word as begun here lets "" produce an empty word of its own.
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words.append(word);
            word.clear();
            inWord = false;
        } else {
            word.append(c);
            inWord = true;
        }
    }
    if (inWord)
        words.append(word);
    return words;
}

// A word with its field codes left out: a word that is only a field code
// goes, "%%" stays as "%".
std::optional<QString> withoutFieldCodes(const QString &word)
{
    static const QString codes = QStringLiteral("fFuUdDnNickvm");
    // %% is not in the code list, so as a whole word it goes through the loop and comes out as %.
    if (word.size() == 2 && word.at(0) == QLatin1Char('%') && codes.contains(word.at(1)))
        return std::nullopt;
    QString text;
    for (qsizetype i = 0; i < word.size(); ++i) {
        // Inside a longer word, a percent sign and its letter are both dropped; for example,
        // --to=%u becomes --to=. A percent sign at the very end is kept.
        if (word.at(i) == QLatin1Char('%') && i + 1 < word.size()) {
            const QChar code = word.at(++i);
            if (code == QLatin1Char('%'))
                text.append(QLatin1Char('%'));
            continue;
        }
        text.append(word.at(i));
    }
    return text;
}

QString quoted(const QString &word)
{
    // An empty word becomes "". A quote inside is written as three quotes, so a"b becomes "a"""b".
    if (!word.isEmpty() && !word.contains(QLatin1Char(' ')) && !word.contains(QLatin1Char('\t')) &&
        !word.contains(QLatin1Char('"')))
        return word;
    QString escaped = word;
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString desktopId(const QString &folder, const QString &path)
{
    // Entries in subfolders get ids joined with dashes; for example, kde/mail.desktop becomes
    // kde-mail.desktop.
    return QDir(folder).relativeFilePath(path).replace(QLatin1Char('/'), QLatin1Char('-'));
}

} // namespace

QString commandLineFromExec(const QString &exec)
{
    QStringList words;
    for (const QString &word : execWords(exec))
        if (const std::optional<QString> kept = withoutFieldCodes(word))
            words.append(quoted(*kept));
    return words.join(QLatin1Char(' '));
}

QList<MailtoHandler> find(const QStringList &applicationFolders)
{
    QList<MailtoHandler> handlers;
    QSet<QString> seen;
    for (const QString &folder : applicationFolders) {
        QStringList paths;
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.append(it.next());
        // QDirIterator yields files in no set order; sorting makes the choice among files in one
        // folder the same on every run.
        std::sort(paths.begin(), paths.end());
        for (const QString &path : paths) {
            const QString id = desktopId(folder, path);
            if (seen.contains(id))
                continue;
            // The id is recorded before the entry is checked, so a Hidden or unusable entry in an
            // earlier folder also shadows the same id in later folders.
            seen.insert(id);
            const QHash<QString, QString> entry = readGroup(path, QStringLiteral("Desktop Entry"));
            const QStringList types =
                entry.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            const QString name = unescape(entry.value(QStringLiteral("Name")));
            const QString exec = unescape(entry.value(QStringLiteral("Exec")));
            if (!types.contains(kMailtoType) ||
                entry.value(QStringLiteral("Hidden")) == QLatin1String("true") || name.isEmpty() ||
                exec.isEmpty())
                continue;
            const QString commandLine = commandLineFromExec(exec);
            // An Exec made only of field codes gives an empty command line, and that entry is
            // skipped.
            if (!commandLine.isEmpty())
                handlers.append({id, name, commandLine});
        }
    }
    return handlers;
}

QString defaultId(const QStringList &mimeappsFiles)
{
    for (const QString &path : mimeappsFiles) {
        const QStringList ids = readGroup(path, QStringLiteral("Default Applications"))
                                    .value(kMailtoType)
                                    .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // A file with an empty or missing mailto line does not stop the search; the next file is
        // tried.
        if (!ids.isEmpty())
            return ids.first().trimmed();
    }
    return {};
}

QStringList systemApplicationFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

QStringList systemMimeappsFiles()
{
    QStringList files;
    for (const QString &folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files.append(folder + QStringLiteral("/mimeapps.list"));
    // The application folders' mimeapps.list files are tried only after every config folder.
    for (const QString &folder : systemApplicationFolders())
        files.append(folder + QStringLiteral("/mimeapps.list"));
    return files;
}

} // namespace MailtoHandlers
