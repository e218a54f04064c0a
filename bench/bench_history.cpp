// The history with 100,000 visited pages: one completion query, and one
// regeneration of the index page (read the newest pages, build the page).

#include "brivane/history/historyindexpage.h"
#include "brivane/history/historykeeper.h"
#include "brivane/history/historystore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kVisits = 100000;
constexpr int kSites = 2000;

HistoryStore &filledStore()
{
    static QTemporaryDir dir;
    static HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
    static const bool filled = [] {
        QList<HistoryVisit> visits;
        const QDateTime now = QDateTime::currentDateTime();
        for (int index = 0; index < kVisits; ++index)
            visits.append({QStringLiteral("https://www.site%1.example/page/%2")
                               .arg(index % kSites)
                               .arg(index),
                           QStringLiteral("Page %1").arg(index), now.addSecs(-37 * index),
                           1 + index % 7});
        store.addVisits(visits);
        return true;
    }();
    (void)filled;
    return store;
}

// Typed texts with many, some and few matches: "site1" begins the addresses
// of 1111 of the 2000 sites, "site19" of 11 (550 pages), "site1999." of one
// (50 pages).
const char *const kTyped[] = {"site1", "site19", "site1999.", "http://www.site7.example/page/7"};

void BM_CompletionQuery(benchmark::State &state)
{
    HistoryStore &store = filledStore();
    const QString typed = QString::fromLatin1(kTyped[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.matching(typed, 20));
}
BENCHMARK(BM_CompletionQuery)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_IndexPage(benchmark::State &state)
{
    HistoryStore &store = filledStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(HistoryIndexPage::build(store.recent(HistoryKeeper::kIndexEntries),
                                                         QDateTime::currentDateTime()));
}
BENCHMARK(BM_IndexPage)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
