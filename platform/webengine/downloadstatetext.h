#pragma once
// The texts of a download as the downloads panel shows it: its size so far,
// its share of the whole and its state, in the active language. Nothing here
// needs the engine: the panel hands in a DownloadSnapshot.

#include <QString>

#include <functional>
#include <optional>

// One download at one moment.
struct DownloadSnapshot
{
    enum class Phase { InProgress, Completed, Cancelled, Failed };

    QString path; // where the file is saved
    qint64 receivedBytes = 0;
    qint64 totalBytes = -1; // -1: the server did not say
    Phase phase = Phase::InProgress;
    QString failure; // why a failed download stopped

    bool isFinished() const { return phase != Phase::InProgress; }
};

class DownloadStateText
{
public:
    // The active language's translation of an English text.
    using Lookup = std::function<QString(const QString &)>;

    // Without a lookup every text stays English.
    explicit DownloadStateText(Lookup lookup = {});

    QString LangText(const QString &text) const;

    // The whole percent received, std::nullopt while the total is unknown.
    static std::optional<int> percent(qint64 received, qint64 total);

    // "512 bytes" below 1 KB, then KB, MB and GB with one decimal.
    QString sizeText(qint64 bytes) const;

    // While it runs: "1.5 MB of 3.0 MB (50%)", or the size so far when the
    // total is unknown. Then "Completed, 3.0 MB", "Cancelled" or "Failed: why".
    QString stateText(const DownloadSnapshot &download) const;

private:
    Lookup m_lookup;
};
