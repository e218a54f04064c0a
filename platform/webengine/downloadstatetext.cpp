/*
 * Builds the download texts. LangText translates through the optional lookup and falls back to the
 * English text. percent turns bytes into a whole percentage, and sizeText picks bytes, KB, MB or
 * GB. stateText combines these into one line for each phase of a DownloadSnapshot.
 */
#include "platform/webengine/downloadstatetext.h"

#include <algorithm>
#include <array>

DownloadStateText::DownloadStateText(Lookup lookup) : m_lookup(std::move(lookup))
{}

QString DownloadStateText::LangText(const QString &text) const
{
    // An empty translation also falls back to English, so a missing entry never blanks a label.
    if (!m_lookup)
        return text;
    const QString translated = m_lookup(text);
    return translated.isEmpty() ? text : translated;
}

std::optional<int> DownloadStateText::percent(qint64 received, qint64 total)
{
    if (total <= 0)
        return std::nullopt;
    // Integer division truncates: 999 of 1000 gives 99. The clamp caps received above the total:
    // 5000 of 4000 gives 125, which shows as 100.
    return static_cast<int>(std::clamp<qint64>(received * 100 / total, 0, 100));
}

QString DownloadStateText::sizeText(qint64 bytes) const
{
    if (bytes < 1024)
        return LangText(QStringLiteral("%1 bytes")).arg(bytes);
    static const std::array<QString, 3> units = {QStringLiteral("KB"), QStringLiteral("MB"),
                                                 QStringLiteral("GB")};
    // Example: 1536 bytes gives 1.5 KB, and 3145728 gives 3.0 MB. The loop stops at GB, so 2 TiB
    // shows as 2048.0 GB. Only the bytes form is translated.
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < units.size()) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'f', 1) + QLatin1Char(' ') + units.at(unit);
}

QString DownloadStateText::stateText(const DownloadSnapshot &download) const
{
    switch (download.phase) {
    case DownloadSnapshot::Phase::Completed:
        return LangText(QStringLiteral("Completed")) + QStringLiteral(", ") +
               sizeText(download.receivedBytes);
    case DownloadSnapshot::Phase::Cancelled:
        return LangText(QStringLiteral("Cancelled"));
    case DownloadSnapshot::Phase::Failed:
        return LangText(QStringLiteral("Failed: %1")).arg(download.failure);
    case DownloadSnapshot::Phase::InProgress:
        break;
    }
    // The switch handles every finished phase, so only InProgress reaches this line.
    const std::optional<int> share = percent(download.receivedBytes, download.totalBytes);
    if (!share)
        return sizeText(download.receivedBytes);
    return LangText(QStringLiteral("%1 of %2"))
               .arg(sizeText(download.receivedBytes), sizeText(download.totalBytes)) +
           QStringLiteral(" (%1%)").arg(*share);
}
