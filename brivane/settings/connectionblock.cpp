#include "brivane/settings/connectionblock.h"

#include <QtEndian>

namespace {

void appendNumber(QByteArray &block, quint32 number)
{
    char bytes[4];
    qToLittleEndian(number, bytes);
    block.append(bytes, sizeof bytes);
}

// The address's terminating zero, the empty bypass list's length, the empty
// automatic configuration address's length, and 27 bytes more.
constexpr int kTrailingZeros = 36;

} // namespace

namespace ConnectionBlock {

std::optional<QByteArray> build(const QString &address, bool proxyOn)
{
    const QByteArray text = address.toUtf8();
    if (text.size() > kMaxAddressBytes)
        return std::nullopt;
    QByteArray block;
    block.reserve(52 + text.size());
    appendNumber(block, 60);
    appendNumber(block, 3);
    appendNumber(block, proxyOn ? 3 : 1);
    appendNumber(block, static_cast<quint32>(text.size() + 1));
    block.append(text);
    block.append(kTrailingZeros, '\0');
    return block;
}

QString asStoreBytes(const QByteArray &block)
{
    QString bytes;
    bytes.reserve(block.size());
    for (const char byte : block)
        bytes.append(QChar(static_cast<uchar>(byte)));
    return bytes;
}

} // namespace ConnectionBlock
