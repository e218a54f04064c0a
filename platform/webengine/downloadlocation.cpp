#include "platform/webengine/downloadlocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

// Characters that must not reach a file name: C0 and C1 controls (a NUL cuts
// the name, line breaks split it in listings) and the invisible characters
// that change the direction text is shown in.
bool isUnsafe(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

QString withoutUnsafeCharacters(const QString &name)
{
    QString clean;
    clean.reserve(name.size());
    for (const char32_t c : name.toUcs4())
        clean += isUnsafe(c) ? QStringLiteral("_") : QString::fromUcs4(&c, 1);
    return clean;
}

// The longest start of `text` whose UTF-8 takes at most maxBytes, never
// ending inside a character.
QString cutToBytes(const QString &text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const qsizetype size = text.mid(end, length).toUtf8().size();
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += length;
    }
    return text.left(end);
}

// An extension longer than this is no extension worth keeping whole.
constexpr qsizetype kMaxExtensionBytes = 32;

struct NameParts
{
    QString base;
    QString extension; // with its dot, or empty
};

NameParts split(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || name.mid(dot).toUtf8().size() > kMaxExtensionBytes)
        return {name, QString()};
    return {name.left(dot), name.mid(dot)};
}

// base + tail + extension within maxBytes; the base gives way first.
QString fitted(const NameParts &parts, const QString &tail, qsizetype maxBytes)
{
    const qsizetype fixed = (tail + parts.extension).toUtf8().size();
    return cutToBytes(parts.base, std::max<qsizetype>(0, maxBytes - fixed)) + tail +
           parts.extension;
}

} // namespace

DownloadLocation::DownloadLocation(QString startFolder) : m_lastFolder(std::move(startFolder))
{}

QString DownloadLocation::proposedPath(const QString &suggestedName) const
{
    return QDir(m_lastFolder).filePath(safeFileName(suggestedName, nameLimit(m_lastFolder)));
}

void DownloadLocation::remember(const QString &chosenPath)
{
    if (!chosenPath.isEmpty())
        m_lastFolder = QFileInfo(chosenPath).absolutePath();
}

std::optional<QString> DownloadLocation::fixedPath(const QString &suggestedName) const
{
    const QString folder = m_fixedFolder ? m_fixedFolder() : QString();
    if (folder.isEmpty())
        return std::nullopt;
    return freePath(folder, safeFileName(suggestedName, nameLimit(folder)));
}

QString DownloadLocation::safeFileName(const QString &suggestedName, qsizetype maxBytes)
{
    QString name = suggestedName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = withoutUnsafeCharacters(name.section(QLatin1Char('/'), -1).trimmed());
    name = fitted(split(name), QString(), maxBytes);
    const bool onlyDots = name.count(QLatin1Char('.')) == name.size();
    return onlyDots ? QStringLiteral("download") : name;
}

QString DownloadLocation::pageFileName(const QString &title, const QString &extension)
{
    QString base = title.simplified();
    base.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (base.isEmpty())
        base = QStringLiteral("page");
    return safeFileName(base + extension);
}

qsizetype DownloadLocation::nameLimit(const QString &folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > kPartialSuffixBytes ? static_cast<qsizetype>(limit) - kPartialSuffixBytes
                                       : kNameMaxBytes;
}

QString DownloadLocation::freePath(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    QString path = dir.filePath(name);
    if (!QFileInfo::exists(path))
        return path;
    // "report.txt" -> "report (1).txt"; a name without a base (".profile")
    // or without an extension gets the number at its end.
    const NameParts parts = split(name);
    const qsizetype limit = nameLimit(folder);
    for (int n = 1;; ++n) {
        path = dir.filePath(
            fitted(parts, QStringLiteral(" (") + QString::number(n) + QLatin1Char(')'), limit));
        if (!QFileInfo::exists(path))
            return path;
    }
}
