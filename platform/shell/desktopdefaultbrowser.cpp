/*
 * Registers the program as the desktop's default browser by writing three files under the user's
 * data and config folders: a desktop entry, a mime type definition for group files, and the
 * defaults section of mimeapps.list. Each write goes through writeIfChanged, so running
 * registration again leaves files that already hold the right text untouched. withDefaults does
 * all the editing of mimeapps.list, both for registering and for withdrawing, and isDefaultIn
 * reads the same section back. Registering writes every file even when an earlier one fails, and
 * reports whether all of them succeeded.
 */
#include "platform/shell/desktopdefaultbrowser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Only the first line that matches this header, after trimming, is treated as the defaults
// section.
const QString kDefaultsSection = QStringLiteral("[Default Applications]");

QString desktopId()
{
    return QString::fromLatin1(DesktopDefaultBrowser::kDesktopId);
}

QString mimeFolder(const DesktopDefaultBrowser::Folders &folders)
{
    return folders.dataHome + QStringLiteral("/mime");
}

// Writes the file unless it holds the text already (so a second run leaves
// even its time alone).
bool writeIfChanged(const QString &path, const QByteArray &content)
{
    // A file that is missing or unreadable fails to open, so it is simply written.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old text in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(content);
    return file.commit();
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QByteArray groupTypeDefinition()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/x-brivane-group\">\n"
        "    <comment>Brivane URL group</comment>\n"
        "    <glob pattern=\"*.nrp\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n");
}

void updateMimeDatabase(const QString &folder)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!tool.isEmpty())
        QProcess::startDetached(tool, {folder});
}

QString mimeappsPath(const DesktopDefaultBrowser::Folders &folders)
{
    return folders.configHome + QStringLiteral("/mimeapps.list");
}

bool isSectionHeader(const QString &line)
{
    return line.trimmed().startsWith(QLatin1Char('['));
}

} // namespace

namespace DesktopDefaultBrowser {

Folders Folders::fromEnvironment()
{
    // An empty or relative variable is ignored in favour of the home-based fallback; for example,
    // XDG_CONFIG_HOME=conf gives ~/.config.
    const auto fromVariable = [](const char *name, const char *fallback) {
        const QString set = qEnvironmentVariable(name);
        return QDir::isAbsolutePath(set)
                   ? set
                   : QDir::homePath() + QLatin1Char('/') + QLatin1String(fallback);
    };
    return {fromVariable("XDG_DATA_HOME", ".local/share"),
            fromVariable("XDG_CONFIG_HOME", ".config")};
}

QStringList defaultTypes()
{
    return {QStringLiteral("x-scheme-handler/http"), QStringLiteral("x-scheme-handler/https"),
            QStringLiteral("text/html"), QStringLiteral("application/xhtml+xml"),
            QString::fromLatin1(kGroupType)};
}

QString quotedExecArgument(const QString &argument)
{
    // Exactly these characters force quoting. The escaped ones (quote, backtick, dollar,
    // backslash) are all in this list, so an unquoted result differs from the input only in its
    // percent signs.
    static const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString escaped;
    // An empty argument still needs quotes, so it comes out as "".
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument) {
        if (kReserved.contains(c))
            needsQuotes = true;
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    // A percent sign would be taken for a field code.
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (!needsQuotes)
        return escaped;
    // Inside quotes the backslash is escaped once more by the key file syntax.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString desktopEntry(const QString &programPath, const QString &iconPath)
{
    // %u is left for the desktop to fill with the address, because arg() replaces only the
    // numbered %1, %2 and %3 here. The program path is quoted, while the icon path is inserted as
    // given.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Brivane\n"
                          "GenericName=Web Browser\n"
                          "Comment=Browse the web in tabs\n"
                          "Exec=%1 %u\n"
                          "Icon=%3\n"
                          "Terminal=false\n"
                          "StartupWMClass=brivane\n"
                          "Categories=Network;WebBrowser;\n"
                          "MimeType=%2;\n")
        .arg(quotedExecArgument(programPath), defaultTypes().join(QLatin1Char(';')), iconPath);
}

QString withDefaults(const QString &mimeapps, const QStringList &types, bool ours)
{
    QStringList lines = mimeapps.split(QLatin1Char('\n'));
    // The file's final newline would otherwise split off as an extra empty line; the join at the
    // end puts exactly one newline back.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    qsizetype section = -1;
    for (qsizetype i = 0; i < lines.size() && section < 0; ++i)
        if (lines.at(i).trimmed() == kDefaultsSection)
            section = i;
    if (section < 0) {
        // When withdrawing from a file with no defaults section, there is nothing to take out, so
        // the text is returned unchanged.
        if (!ours)
            return mimeapps;
        // A new section is separated from the text before it by one blank line. Empty input splits
        // to a single empty line, which is removed above, so no blank line comes first.
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(kDefaultsSection);
        section = lines.size() - 1;
    }
    qsizetype end = section + 1;
    while (end < lines.size() && !isSectionHeader(lines.at(end)))
        ++end;

    for (const QString &type : types) {
        qsizetype found = -1;
        // Only the first line for a type within the section counts, and the line must actually
        // contain '='. For example, a bare "text/html" line is not taken as that type's entry.
        for (qsizetype i = section + 1; i < end && found < 0; ++i)
            if (lines.at(i).section(QLatin1Char('='), 0, 0).trimmed() == type &&
                lines.at(i).contains(QLatin1Char('=')))
                found = i;
        QStringList ids;
        if (found >= 0)
            ids = lines.at(found)
                      .section(QLatin1Char('='), 1)
                      .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // Removing our id before prepending it keeps it from appearing twice. For example,
        // "http=other.desktop;ours;" becomes "ours;other.desktop;" when registering and
        // "other.desktop;" when withdrawing.
        ids.removeAll(desktopId());
        if (ours)
            ids.prepend(desktopId());
        // When withdrawing empties a line that named only us, the line is removed, and end shrinks
        // so the section's bounds stay right for the next type.
        if (found >= 0 && ids.isEmpty()) {
            lines.removeAt(found);
            --end;
            continue;
        }
        if (ids.isEmpty())
            continue;
        const QString line =
            type + QLatin1Char('=') + ids.join(QLatin1Char(';')) + QLatin1Char(';');
        if (found >= 0) {
            lines[found] = line;
        } else {
            // After the section's last entry, before the blank lines that part it
            // from the next section.
            qsizetype at = end;
            while (at > section + 1 && lines.at(at - 1).trimmed().isEmpty())
                --at;
            lines.insert(at, line);
            ++end;
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool isDefaultIn(const QString &mimeapps)
{
    // Only the first type (http) is checked, because that decides what opens links. The first
    // matching line in any defaults section settles the answer.
    const QString type = defaultTypes().constFirst();
    bool inDefaults = false;
    for (const QString &line : mimeapps.split(QLatin1Char('\n'))) {
        if (isSectionHeader(line)) {
            inDefaults = line.trimmed() == kDefaultsSection;
            continue;
        }
        if (inDefaults && line.contains(QLatin1Char('=')) &&
            line.section(QLatin1Char('='), 0, 0).trimmed() == type)
            return line.section(QLatin1Char('='), 1)
                       .split(QLatin1Char(';'), Qt::SkipEmptyParts)
                       .value(0)
                       .trimmed() == desktopId();
    }
    return false;
}

bool isDefault(const Folders &folders)
{
    return isDefaultIn(readText(mimeappsPath(folders)));
}

bool registerAsDefault(const Folders &folders, const QString &programPath, const QString &iconPath)
{
    bool written = writeIfChanged(folders.dataHome + QStringLiteral("/applications/") + desktopId(),
                                  desktopEntry(programPath, iconPath).toUtf8());
    const QString typeFile = mimeFolder(folders) + QStringLiteral("/packages/brivane-group.xml");
    // The existence check comes before the write, so the mime database is rebuilt only the first
    // time the type file appears.
    const bool typeIsNew = !QFileInfo::exists(typeFile);
    // The write is placed before && so it runs even when the desktop entry failed.
    written = writeIfChanged(typeFile, groupTypeDefinition()) && written;
    if (typeIsNew)
        updateMimeDatabase(mimeFolder(folders));
    const QString mimeapps = mimeappsPath(folders);
    return writeIfChanged(mimeapps,
                          withDefaults(readText(mimeapps), defaultTypes(), true).toUtf8()) &&
           written;
}

bool unregisterAsDefault(const Folders &folders)
{
    const QString mimeapps = mimeappsPath(folders);
    // Without a mimeapps.list there is nothing to withdraw, and nothing is created. The desktop
    // entry stays either way.
    if (!QFileInfo::exists(mimeapps))
        return true;
    const QString before = readText(mimeapps);
    return writeIfChanged(mimeapps, withDefaults(before, defaultTypes(), false).toUtf8());
}

} // namespace DesktopDefaultBrowser
