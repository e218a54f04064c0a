#pragma once
// The fuzz targets that read files get their input as a file's bytes: one
// scratch file per process, rewritten for every input.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

inline QString fuzzFile(const std::uint8_t *data, std::size_t size, const char *suffix = ".ini")
{
    static const QString path =
        QDir::tempPath() +
        QStringLiteral("/brivane-fuzz-%1%2").arg(::getpid()).arg(QLatin1String(suffix));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    return path;
}

// The input cut at its first line feed: the head names what is looked up,
// the rest is the file.
struct SplitInput
{
    QString head;
    const std::uint8_t *rest;
    std::size_t restSize;
};

inline SplitInput splitAtFirstLine(const std::uint8_t *data, std::size_t size)
{
    std::size_t cut = 0;
    while (cut < size && data[cut] != '\n')
        ++cut;
    const QString head =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(cut));
    const std::size_t skip = cut < size ? cut + 1 : cut;
    return {head, data + skip, size - skip};
}
