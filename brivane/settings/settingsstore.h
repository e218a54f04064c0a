#pragma once
// The settings store: a hierarchical key/value store with registry semantics.
// Every operation takes a full key path ("HKEY_LOCAL_MACHINE\Software\...")
// and does its whole work in one call against the persistent backing, so a
// value written by another process is seen by the next read.
//
// Reads that fail give the failure marker "Error" (kFailureMarker); a stored
// text "Error" therefore reads as a failure too, and callers rely on that.
// Texts are kept as UTF-8; a text is read back only when it is at most 254
// bytes long. Reads do not look at the stored type: a number read of a short
// text gives its bytes as a little-endian number, a text read of a number its
// bytes up to the first zero byte. A malformed path ("HKEY_" prefix missing,
// trailing backslash) is reported once through the reporter and the operation
// does nothing; its read gives the empty result (empty text, number 0), not
// the failure marker. A path under an unknown root does nothing silently and
// reads give the empty result as well. Writes into a missing key store
// nothing; deleting a key deletes its subkeys with it.

#include "platform/storebackend.h"

#include <QString>

#include <functional>
#include <optional>

inline const QString kFailureMarker = QStringLiteral("Error");

// What a number read gives: the number, or the failure marker.
struct NumberRead
{
    std::optional<qint32> value;

    bool failed() const { return !value.has_value(); }
    bool is(qint32 expected) const { return value && *value == expected; }
    // The number as a text, the way settings are shown and compared: decimal,
    // or the failure marker "Error".
    QString toText() const { return value ? QString::number(*value) : kFailureMarker; }
};

class SettingsStore
{
public:
    using Reporter = std::function<void(const QString &message)>;

    enum class RootKey {
        ClassesRoot,
        CurrentUser,
        LocalMachine,
        Users,
        PerformanceData,
        CurrentConfig,
        DynData
    };

    // What SplitKeyPath makes of a key path.
    struct SplitPath
    {
        enum class Status { Valid, Invalid, UnknownRoot };
        Status status = Status::Invalid;
        // The root name and the key names below it (only when Valid).
        StoreBackend::KeyPath path;
    };

    // reporter shows the invalid-path message; it may be empty.
    SettingsStore(StoreBackend &backend, Reporter reporter);

    void CreateKey(const QString &keyPath);
    void DeleteKey(const QString &keyPath);
    void DeleteValue(const QString &keyPath, const QString &name);
    QString ReadText(const QString &keyPath, const QString &name);
    // As ReadText, without the 254-byte limit: for the few values the program
    // itself writes longer (the list of open pages, a handed-over command
    // line), which the limit would silently lose.
    QString ReadLongText(const QString &keyPath, const QString &name);
    // The whole text, or nothing when the value is missing or the path
    // malformed: for lists whose entries may be any text, "Error" included.
    std::optional<QString> ReadStoredText(const QString &keyPath, const QString &name);
    // True when the text reached the store, or was kept to be written once
    // another process lets go of it.
    bool WriteText(const QString &keyPath, const QString &name, const QString &text);
    // Writes the text only when the value is missing or empty, in the same
    // transaction that saw it so; never kept for later when the store is
    // locked. A malformed path or unknown root gives Failed.
    StoreBackend::ConditionalWrite WriteTextIfEmpty(const QString &keyPath, const QString &name,
                                                    const QString &text);
    // The long text, with the value left empty in the same transaction, so no
    // other process's write can come between the read and the clearing. The
    // empty text when it is empty; the failure marker when it is missing or
    // could not be taken (it is then left as it was).
    QString TakeLongText(const QString &keyPath, const QString &name);
    NumberRead ReadNumber(const QString &keyPath, const QString &name);
    void WriteNumber(const QString &keyPath, const QString &name, qint32 number);
    // One byte per character (its code, 0 to 255); ReadBytes gives them back
    // the same way. A text holding a character above 255 stores nothing.
    void WriteBytes(const QString &keyPath, const QString &name, const QString &bytes);
    QString ReadBytes(const QString &keyPath, const QString &name);
    QString SubkeyAt(const QString &keyPath, int index);
    QString ValueNameAt(const QString &keyPath, int index);
    // As ValueNameAt, whatever the length of the value: for the lists the
    // program writes itself and reads by position.
    QString LongValueNameAt(const QString &keyPath, int index);

    // Changes gathered to reach the store in one transaction: all of them or
    // none. Paths are taken as the single operations take them; a malformed
    // one is reported when it is added and makes Commit fail without writing.
    class Batch
    {
    public:
        explicit Batch(SettingsStore &store) : m_store(store) {}
        void CreateKey(const QString &keyPath);
        void DeleteKey(const QString &keyPath);
        void WriteText(const QString &keyPath, const QString &name, const QString &text);
        void WriteNumber(const QString &keyPath, const QString &name, qint32 number);

    private:
        friend class SettingsStore;
        SettingsStore &m_store;
        StoreBackend::Batch m_changes;
        bool m_malformed = false;
    };
    // True when every change of the batch reached the store (or was kept
    // whole for later); false leaves the store as it was.
    bool Commit(const Batch &batch);

    // Splits without reporting anything.
    static SplitPath SplitKeyPath(const QString &keyPath);
    // Root names are matched exactly (letter case counts).
    static std::optional<RootKey> RootKeyFromName(const QString &rootName);
    // The text shown for a malformed key path.
    static QString invalidPathMessage(const QString &keyPath);

private:
    QString readText(const QString &keyPath, const QString &name, qsizetype limit);
    QString valueNameAt(const QString &keyPath, int index, qsizetype dataLimit);
    // The backend path of a key path; reports a malformed one. Nothing for a
    // malformed path or an unknown root: the caller then does nothing.
    std::optional<StoreBackend::KeyPath> resolve(const QString &keyPath);

    StoreBackend &m_backend;
    Reporter m_reporter;
};
