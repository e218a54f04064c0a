#include "common/ini/initext.h"

#include "common/wholefile/wholefile.h"

#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace IniText {

QString decode(const QByteArray &bytes)
{
    // The default UTF-8 decoding would drop a leading byte-order mark silently.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

std::optional<QString> read(const QString &path)
{
    const std::optional<QByteArray> bytes = WholeFile::read(path);
    if (!bytes)
        return std::nullopt;
    return decode(*bytes);
}

std::optional<QStringList> readLines(const QString &path)
{
    const std::optional<QString> text = read(path);
    if (!text)
        return std::nullopt;
    return splitLines(*text);
}

bool replaceWithLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    // QSaveFile writes beside the target, syncs it to disk and renames it over
    // the target on commit; it discards its temporary file on failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool endsBody(const QString &line)
{
    return line.isEmpty() || line.startsWith(QLatin1Char('['));
}

std::optional<QStringList> readerSectionBody(const QStringList &lines, const QString &section)
{
    const QString header = QLatin1Char('[') + section + QLatin1Char(']');
    if (!lines.contains(header))
        return std::nullopt;
    // Found because the exact header itself begins with the header text.
    auto line = std::find_if(lines.cbegin(), lines.cend(), [&header](const QString &candidate) {
        return candidate.startsWith(header);
    });
    QStringList body;
    for (++line; line != lines.cend() && !endsBody(*line); ++line)
        body.append(*line);
    return body;
}

} // namespace IniText
