#pragma once
// The settings store: a hierarchical key/value store with registry semantics.
// Every operation takes a full key path ("HKEY_LOCAL_MACHINE\Software\...")
// and does its whole work in one call against the persistent backing, so a
// value written by another process is seen by the next read.
//
// Reads that fail give the failure marker "Error" (kFailureMarker); a stored
// text "Error" therefore reads as a failure too, and callers rely on that.
// Texts are kept as UTF-8; a text is read back only when it is at most 254
// bytes long. A malformed path ("HKEY_" prefix missing, trailing backslash) is
// reported once through the reporter and the operation does nothing; its read
// gives the empty result (empty text, number 0), not the failure marker.

#include <QString>

#include <functional>
#include <optional>
#include <variant>

class StoreBackend;

inline const QString kFailureMarker = QStringLiteral("Error");

// What a number read gives: the number, or the failure marker.
struct NumberRead
{
    std::optional<qint32> value;

    bool failed() const { return !value.has_value(); }
    bool is(qint32 expected) const { return value && *value == expected; }
    // The number as the old platform's callers printed it: decimal or "Error".
    QString toText() const { return value ? QString::number(*value) : kFailureMarker; }
};

class SettingsStore
{
public:
    using Reporter = std::function<void(const QString &message)>;

    SettingsStore(StoreBackend &backend, Reporter reporter);

    void CreateKey(const QString &keyPath);
    void DeleteKey(const QString &keyPath);
    void DeleteValue(const QString &keyPath, const QString &name);
    QString ReadText(const QString &keyPath, const QString &name);
    void WriteText(const QString &keyPath, const QString &name, const QString &text);
    NumberRead ReadNumber(const QString &keyPath, const QString &name);
    void WriteNumber(const QString &keyPath, const QString &name, qint32 number);
    // One byte per character (its code, 0 to 255); ReadBytes gives them back
    // the same way.
    void WriteBytes(const QString &keyPath, const QString &name, const QString &bytes);
    QString ReadBytes(const QString &keyPath, const QString &name);
    QString SubkeyAt(const QString &keyPath, int index);
    QString ValueNameAt(const QString &keyPath, int index);

    // The text shown for a malformed key path.
    static QString invalidPathMessage(const QString &keyPath);
    static bool isKnownRoot(const QString &rootName);

private:
    StoreBackend &m_backend;
    Reporter m_reporter;
};
