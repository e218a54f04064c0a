#pragma once
// The engine's per-connection proxy block: 52 + n little-endian bytes for a
// proxy address of n bytes (UTF-8). The address's length plus one must fit
// the single length byte, so an address of 255 bytes or more has no block.

#include <QByteArray>
#include <QString>

#include <optional>

namespace ConnectionBlock {

// The longest address a block can carry, in bytes.
inline constexpr int kMaxAddressBytes = 254;

// Flags 3 (direct and proxy) when on, 1 (direct only) when off; nothing when
// the address is too long.
std::optional<QByteArray> build(const QString &address, bool proxyOn);
// The bytes as the store's WriteBytes takes them: one character per byte.
QString asStoreBytes(const QByteArray &block);

} // namespace ConnectionBlock
