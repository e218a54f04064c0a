#include "platform/webengine/downloadstatetext.h"

#include <QHash>

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

namespace {

using Phase = DownloadSnapshot::Phase;

DownloadSnapshot download(qint64 received, qint64 total, Phase phase = Phase::InProgress,
                          const QString &failure = QString())
{
    DownloadSnapshot snapshot;
    snapshot.path = QStringLiteral("/tmp/report.txt");
    snapshot.receivedBytes = received;
    snapshot.totalBytes = total;
    snapshot.phase = phase;
    snapshot.failure = failure;
    return snapshot;
}

TEST(DownloadStateText, PercentOfAKnownTotal)
{
    struct Case
    {
        qint64 received, total;
        std::optional<int> percent;
    };
    const Case cases[] = {{0, 100, 0},         {50, 100, 50},   {999, 1000, 99},
                          {100, 100, 100},     {150, 100, 100}, {5, -1, std::nullopt},
                          {5, 0, std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(DownloadStateText::percent(c.received, c.total), c.percent)
            << c.received << " of " << c.total;
}

TEST(DownloadStateText, SizesInBytesThenKilobytesMegabytesGigabytes)
{
    const DownloadStateText texts;
    const std::pair<qint64, const char *> cases[] = {
        {0, "0 bytes"},         {1023, "1023 bytes"},         {1024, "1.0 KB"},
        {1536, "1.5 KB"},       {1048575, "1024.0 KB"},       {1048576, "1.0 MB"},
        {3221225472, "3.0 GB"}, {5497558138880, "5120.0 GB"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(texts.sizeText(bytes), QLatin1String(text)) << bytes;
}

TEST(DownloadStateText, StateTextOfEachPhase)
{
    const DownloadStateText texts;
    EXPECT_EQ(texts.stateText(download(1536, 3072)), QStringLiteral("1.5 KB of 3.0 KB (50%)"));
    EXPECT_EQ(texts.stateText(download(1536, -1)), QStringLiteral("1.5 KB"));
    EXPECT_EQ(texts.stateText(download(3072, 3072, Phase::Completed)),
              QStringLiteral("Completed, 3.0 KB"));
    EXPECT_EQ(texts.stateText(download(100, 3072, Phase::Cancelled)), QStringLiteral("Cancelled"));
    EXPECT_EQ(texts.stateText(download(100, 3072, Phase::Failed, QStringLiteral("Network error"))),
              QStringLiteral("Failed: Network error"));
}

TEST(DownloadStateText, TextsComeInTheActiveLanguageAndStayEnglishWithoutATranslation)
{
    const QHash<QString, QString> table = {
        {QStringLiteral("%1 of %2"), QStringLiteral(u"%1，共 %2")},
        {QStringLiteral("%1 bytes"), QStringLiteral(u"%1 字节")},
        {QStringLiteral("Cancelled"), QString()}, // an empty translation
    };
    const DownloadStateText texts([&table](const QString &text) { return table.value(text); });
    EXPECT_EQ(texts.stateText(download(10, 20)), QStringLiteral(u"10 字节，共 20 字节 (50%)"));
    EXPECT_EQ(texts.stateText(download(10, 20, Phase::Cancelled)), QStringLiteral("Cancelled"));
    EXPECT_EQ(texts.stateText(download(20, 20, Phase::Completed)),
              QStringLiteral("Completed, 20 字节"));
}

} // namespace
