/*
 * Reads and writes Internet shortcut files and turns user text into file names. Names are stripped
 * of slashes and control characters, guarded against hiding, cut to 255 UTF-8 bytes on grapheme
 * boundaries, and numbered until free.
 */
#include "common/favorites/internetshortcut.h"

#include "common/ini/setini.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>

namespace {
// Invisible in every list and menu, so a stored ".NET" still reads ".NET".
constexpr QChar kHiddenGuard(0x200B);
} // namespace

namespace InternetShortcut {

bool isShortcut(const QString &fileName)
{
    return fileName.endsWith(kExtension, Qt::CaseInsensitive);
}

QString url(const QString &path, const std::function<void()> &beforeEachCharacter)
{
    return IniScanValueLoose(path, QStringLiteral("InternetShortcut"), QStringLiteral("URL"),
                             beforeEachCharacter);
}

QString safeFileName(const QString &name)
{
    QString result;
    result.reserve(name.size());
    for (const QChar c : name)
        result.append(
            c == QLatin1Char('/') || c.category() == QChar::Other_Control ? QLatin1Char('_') : c);
    // Trimming comes after the replacement, so a control character at either end stays as "_"; "
    // a/b " becomes "a_b".
    result = result.trimmed();
    if (result.isEmpty() || result == QLatin1String(".") || result == QLatin1String(".."))
        return QStringLiteral("_");
    if (result.startsWith(QLatin1Char('.')) || result.startsWith(kHiddenGuard))
        result.prepend(kHiddenGuard);
    return fitBytes(result, kMaxFileNameBytes);
}

QString shownName(const QString &fileName)
{
    return fileName.startsWith(kHiddenGuard) ? fileName.mid(1) : fileName;
}

QString fitBytes(const QString &text, int maxBytes)
{
    if (text.toUtf8().size() <= maxBytes)
        return text;
    // Grapheme boundaries: neither a surrogate pair nor an accent is split.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype kept = 0;
    qsizetype bytes = 0;
    // Adds one grapheme at a time until the next would pass the limit; with maxBytes 5, "aééé" (7
    // bytes) keeps "aéé" (5 bytes).
    for (qsizetype next = boundaries.toNextBoundary(); next > 0;
         next = boundaries.toNextBoundary()) {
        bytes += QStringView(text).mid(kept, next - kept).toUtf8().size();
        if (bytes > maxBytes)
            break;
        kept = next;
    }
    return text.left(kept);
}

QString numberedName(const QString &safeName, int number, const QString &extension)
{
    const QString tail = (number > 1 ? QStringLiteral(" (%1)").arg(number) : QString()) + extension;
    // The number and extension are measured first: " (2).url" takes 8 bytes, leaving 247 for the
    // name.
    return fitBytes(safeName, kMaxFileNameBytes - static_cast<int>(tail.toUtf8().size())) + tail;
}

QString freePath(const QString &folder, const QString &name, const QString &extension)
{
    const QString base = safeFileName(name);
    QString candidate;
    for (int n = 1;; ++n) {
        candidate = folder + QLatin1Char('/') + numberedName(base, n, extension);
        // A dangling link is not found by exists() yet holds the name, so it counts as taken too.
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

bool writeNew(const QString &path, const QString &address)
{
    QString clean = address;
    clean.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const QByteArray bytes = "[InternetShortcut]\r\nURL=" + clean.toUtf8() + "\r\n";
    QFile file(path);
    // NewOnly makes the open fail on any existing file, so nothing is replaced. CR and LF were
    // removed above, so the address stays one line of the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    return file.write(bytes) == bytes.size();
}

} // namespace InternetShortcut
