#pragma once
// The records the store writer helper writes: "name:generation;" repeated to
// a fixed length, long enough to span several database pages, so a value cut
// short or mixed from two writes shows.

#include <QByteArray>
#include <QString>

constexpr int kWriterSlots = 500;
constexpr qsizetype kWriterRecordSize = 20000;
inline const QString kWriterKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\StoreWriter");

inline QByteArray writerRecord(const QString &name, int generation)
{
    const QByteArray unit = name.toLatin1() + ':' + QByteArray::number(generation) + ';';
    QByteArray record;
    record.reserve(kWriterRecordSize + unit.size());
    while (record.size() < kWriterRecordSize)
        record += unit;
    record.truncate(kWriterRecordSize);
    return record;
}

// The generation a record claims, or -1.
inline int writerGeneration(const QString &name, const QByteArray &record)
{
    const QByteArray prefix = name.toLatin1() + ':';
    const qsizetype end = record.indexOf(';');
    if (!record.startsWith(prefix) || end < 0)
        return -1;
    bool ok = false;
    const int generation = record.mid(prefix.size(), end - prefix.size()).toInt(&ok);
    return ok ? generation : -1;
}
