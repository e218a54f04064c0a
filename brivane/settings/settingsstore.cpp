/*
 * Turns full key paths into backend paths and maps each store operation onto one backend call.
 * resolve splits the path, reports a malformed one and lets the caller do nothing; reads then give
 * the empty result, while failed backend reads give the failure marker. Batch resolves each change
 * as it is added and marks itself malformed instead of gathering it, so Commit refuses the whole
 * batch. Numbers travel as four little-endian bytes, texts as UTF-8 and raw bytes as Latin-1, and
 * reads are held to size limits so callers get the sizes they expect.
 */
#include "brivane/settings/settingsstore.h"

#include <limits>

#include <QtEndian>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Stored settings and the callers that read them expect texts of at most
// 254 bytes and listed names and data of fixed sizes; these limits (in UTF-8
// bytes) keep those results, and the long read is for the few values the
// program itself writes longer.
constexpr qsizetype kTextReadLimit = 254;
constexpr qsizetype kListedDataLimit = 255;
constexpr qsizetype kListedNameLimit = 254;
// Numbers are stored as four bytes; a stored value longer than this fails a number read.
constexpr qsizetype kNumberSize = 4;

// A path without this prefix is malformed (reported), not an unknown root (silent).
const QString kPrefix = QStringLiteral("HKEY_");
const QChar kSeparator = QLatin1Char('\\');

// Matched exactly, so "HKEY_Current_User" has the prefix but no entry here and is an unknown root.
const std::array<std::pair<QString, SettingsStore::RootKey>, 7> kRoots{{
    {QStringLiteral("HKEY_CLASSES_ROOT"), SettingsStore::RootKey::ClassesRoot},
    {QStringLiteral("HKEY_CURRENT_USER"), SettingsStore::RootKey::CurrentUser},
    {QStringLiteral("HKEY_LOCAL_MACHINE"), SettingsStore::RootKey::LocalMachine},
    {QStringLiteral("HKEY_USERS"), SettingsStore::RootKey::Users},
    {QStringLiteral("HKEY_PERFORMANCE_DATA"), SettingsStore::RootKey::PerformanceData},
    {QStringLiteral("HKEY_CURRENT_CONFIG"), SettingsStore::RootKey::CurrentConfig},
    {QStringLiteral("HKEY_DYN_DATA"), SettingsStore::RootKey::DynData},
}};

// Measured in UTF-8 bytes: 100 characters of three bytes each make 300 bytes and fail, though
// short in characters.
bool fitsListing(const QString &name)
{
    return name.toUtf8().size() <= kListedNameLimit;
}

// A stored text ends at its first zero byte, if any.
QString textUpToZero(const QByteArray &data)
{
    // Data "ab", zero byte, "cd" gives "ab"; without a zero byte all the data is decoded.
    const qsizetype end = data.indexOf('\0');
    return QString::fromUtf8(end < 0 ? data : data.left(end));
}

} // namespace

SettingsStore::SettingsStore(StoreBackend &backend, Reporter reporter)
    : m_backend(backend), m_reporter(std::move(reporter))
{}

SettingsStore::SplitPath SettingsStore::SplitKeyPath(const QString &keyPath)
{
    SplitPath split;
    // Both cases leave the status Invalid; "HKEY_USERS\" is malformed rather than a root with one
    // empty key name.
    if (keyPath.endsWith(kSeparator) || !keyPath.startsWith(kPrefix))
        return split;
    const qsizetype separator = keyPath.indexOf(kSeparator);
    // Without a separator the whole path is the root: "HKEY_USERS" gives that root and no key
    // names.
    const QString root = separator < 0 ? keyPath : keyPath.left(separator);
    if (!RootKeyFromName(root)) {
        split.status = SplitPath::Status::UnknownRoot;
        return split;
    }
    split.status = SplitPath::Status::Valid;
    split.path.root = root;
    // Empty names between two separators stay: "HKEY_USERS\a\\b" gives the keys a, empty, b.
    if (separator >= 0)
        split.path.keys = keyPath.mid(separator + 1).split(kSeparator);
    return split;
}

std::optional<SettingsStore::RootKey> SettingsStore::RootKeyFromName(const QString &rootName)
{
    for (const auto &[name, key] : kRoots) {
        if (name == rootName)
            return key;
    }
    return std::nullopt;
}

QString SettingsStore::invalidPathMessage(const QString &keyPath)
{
    return QStringLiteral("错误：无效的格式\n\n") + keyPath +
           QStringLiteral(
               "\n注意:这可能是程序错误,请记下此信息并记下你之前做过什么操作,来信寄给我。");
}

std::optional<StoreBackend::KeyPath> SettingsStore::resolve(const QString &keyPath)
{
    SplitPath split = SplitKeyPath(keyPath);
    // Only Invalid is reported; UnknownRoot stays silent, and with an empty reporter nothing is
    // shown, yet the operation still does nothing.
    if (split.status == SplitPath::Status::Invalid && m_reporter)
        m_reporter(invalidPathMessage(keyPath));
    if (split.status != SplitPath::Status::Valid)
        return std::nullopt;
    return std::move(split.path);
}

void SettingsStore::CreateKey(const QString &keyPath)
{
    if (const auto path = resolve(keyPath))
        m_backend.createKey(*path);
}

void SettingsStore::DeleteKey(const QString &keyPath)
{
    if (const auto path = resolve(keyPath))
        m_backend.deleteKey(*path);
}

void SettingsStore::Batch::CreateKey(const QString &keyPath)
{
    // Resolving here reports a malformed path when it is added, not at Commit.
    if (const auto path = m_store.resolve(keyPath))
        m_changes.createKey(*path);
    else
        m_malformed = true;
}

void SettingsStore::Batch::DeleteKey(const QString &keyPath)
{
    if (const auto path = m_store.resolve(keyPath))
        m_changes.deleteKey(*path);
    else
        m_malformed = true;
}

void SettingsStore::Batch::WriteText(const QString &keyPath, const QString &name,
                                     const QString &text)
{
    if (const auto path = m_store.resolve(keyPath))
        m_changes.writeValue(*path, name, {StoreBackend::ValueType::Text, text.toUtf8()});
    else
        m_malformed = true;
}

void SettingsStore::Batch::WriteNumber(const QString &keyPath, const QString &name, qint32 number)
{
    const auto path = m_store.resolve(keyPath);
    if (!path) {
        m_malformed = true;
        return;
    }
    // The same four little-endian bytes as WriteNumber: 1 is stored as 01 00 00 00.
    QByteArray data(kNumberSize, Qt::Uninitialized);
    qToLittleEndian(number, data.data());
    m_changes.writeValue(*path, name, {StoreBackend::ValueType::Number, data});
}

bool SettingsStore::Commit(const Batch &batch)
{
    // A malformed change makes this false without calling the backend, so no part of the batch is
    // written.
    return !batch.m_malformed && m_backend.writeTogether(batch.m_changes);
}

void SettingsStore::DeleteValue(const QString &keyPath, const QString &name)
{
    if (const auto path = resolve(keyPath))
        m_backend.deleteValue(*path, name);
}

QString SettingsStore::ReadText(const QString &keyPath, const QString &name)
{
    return readText(keyPath, name, kTextReadLimit);
}

QString SettingsStore::ReadLongText(const QString &keyPath, const QString &name)
{
    return readText(keyPath, name, std::numeric_limits<qsizetype>::max());
}

std::optional<QString> SettingsStore::ReadStoredText(const QString &keyPath, const QString &name)
{
    // Unlike readText there is no size limit and no failure marker, so a stored "Error" comes back
    // as that text.
    const auto path = resolve(keyPath);
    if (!path)
        return std::nullopt;
    const auto value = m_backend.readValue(*path, name);
    if (!value)
        return std::nullopt;
    return textUpToZero(value->data);
}

QString SettingsStore::readText(const QString &keyPath, const QString &name, qsizetype limit)
{
    const auto path = resolve(keyPath);
    if (!path)
        return QString();
    const auto value = m_backend.readValue(*path, name);
    // A too long value reads as a failure, not as a cut text: 255 stored bytes under ReadText give
    // the failure marker; the limit counts stored bytes, zero bytes included.
    if (!value || value->data.size() > limit)
        return kFailureMarker;
    return textUpToZero(value->data);
}

bool SettingsStore::WriteText(const QString &keyPath, const QString &name, const QString &text)
{
    const auto path = resolve(keyPath);
    // Both a path that does not resolve and a refused backend write give false.
    return path &&
           m_backend.writeValue(*path, name, {StoreBackend::ValueType::Text, text.toUtf8()});
}

StoreBackend::ConditionalWrite
SettingsStore::WriteTextIfEmpty(const QString &keyPath, const QString &name, const QString &text)
{
    const auto path = resolve(keyPath);
    if (!path)
        return StoreBackend::ConditionalWrite::Failed;
    return m_backend.writeValueIfEmpty(*path, name, {StoreBackend::ValueType::Text, text.toUtf8()});
}

QString SettingsStore::TakeLongText(const QString &keyPath, const QString &name)
{
    const auto path = resolve(keyPath);
    if (!path)
        return QString();
    const auto value =
        m_backend.takeValue(*path, name, {StoreBackend::ValueType::Text, QByteArray()});
    if (!value)
        return kFailureMarker;
    return textUpToZero(value->data);
}

NumberRead SettingsStore::ReadNumber(const QString &keyPath, const QString &name)
{
    const auto path = resolve(keyPath);
    // A path that does not resolve reads as number 0, not as a failure.
    if (!path)
        return NumberRead{0};
    const auto value = m_backend.readValue(*path, name);
    // A missing value or more than four bytes gives the empty NumberRead, whose failed() is true.
    if (!value || value->data.size() > kNumberSize)
        return NumberRead{};
    // Shorter data fills the low bytes of a zeroed buffer, as the old read did.
    quint32 number = 0;
    // Byte i fills bits 8i to 8i+7: data 34 12 gives 0x1234, that is 4660; four bytes FF give
    // 0xFFFFFFFF, cast to -1.
    for (qsizetype i = 0; i < value->data.size(); ++i)
        number |= quint32{static_cast<quint8>(value->data.at(i))} << (8 * i);
    return NumberRead{static_cast<qint32>(number)};
}

void SettingsStore::WriteNumber(const QString &keyPath, const QString &name, qint32 number)
{
    const auto path = resolve(keyPath);
    if (!path)
        return;
    QByteArray data(kNumberSize, Qt::Uninitialized);
    qToLittleEndian(number, data.data());
    m_backend.writeValue(*path, name, {StoreBackend::ValueType::Number, data});
}

void SettingsStore::WriteBytes(const QString &keyPath, const QString &name, const QString &bytes)
{
    const auto path = resolve(keyPath);
    if (!path)
        return;
    // A character that is no byte would be stored as something else.
    if (std::any_of(bytes.cbegin(), bytes.cend(), [](QChar c) { return c.unicode() > 0xff; }))
        return;
    m_backend.writeValue(*path, name, {StoreBackend::ValueType::Bytes, bytes.toLatin1()});
}

QString SettingsStore::ReadBytes(const QString &keyPath, const QString &name)
{
    const auto path = resolve(keyPath);
    if (!path)
        return QString();
    const auto value = m_backend.readValue(*path, name);
    // No size limit and no cut at a zero byte: each stored byte becomes the character with that
    // code.
    return value ? QString::fromLatin1(value->data) : kFailureMarker;
}

QString SettingsStore::SubkeyAt(const QString &keyPath, int index)
{
    const auto path = resolve(keyPath);
    if (!path)
        return QString();
    const auto name = m_backend.subkeyAt(*path, index);
    // A missing entry and a name over 254 UTF-8 bytes both give the failure marker.
    return name && fitsListing(*name) ? *name : kFailureMarker;
}

QString SettingsStore::ValueNameAt(const QString &keyPath, int index)
{
    return valueNameAt(keyPath, index, kListedDataLimit);
}

QString SettingsStore::LongValueNameAt(const QString &keyPath, int index)
{
    return valueNameAt(keyPath, index, std::numeric_limits<qsizetype>::max());
}

QString SettingsStore::valueNameAt(const QString &keyPath, int index, qsizetype dataLimit)
{
    const auto path = resolve(keyPath);
    if (!path)
        return QString();
    const auto entry = m_backend.valueAt(*path, index);
    // With the listed limit, an entry whose data exceeds 255 bytes fails even when its name fits;
    // the long form checks only the name.
    if (!entry || entry->value.data.size() > dataLimit || !fitsListing(entry->name))
        return kFailureMarker;
    return entry->name;
}
