// The settings store's single calls on a store file of 10,000 values (100 keys
// of 100 values each), each call a transaction of its own against the file:
// ReadText, ReadNumber, and WriteText overwriting an existing text. Reported as
// the median of repeated runs.

#include "brivane/settings/settingsstore.h"
#include "platform/storebackend.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// 80 texts plus 20 numbers give 100 values a key, and 100 keys give the 10,000 values.
constexpr int kKeys = 100;
constexpr int kTextsPerKey = 80;
constexpr int kNumbersPerKey = 20;

class SampleStore
{
public:
    SampleStore()
        : m_backend(m_dir.filePath(QStringLiteral("settings.sqlite"))), m_store(m_backend, {})
    {
        // A store that cannot be opened ends the run, because every figure would be meaningless.
        if (!m_backend.isAvailable())
            qFatal("cannot open the store");
        for (int k = 0; k < kKeys; ++k) {
            m_keys << QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane\\Key%1")
                          .arg(k);
            m_store.CreateKey(m_keys.last());
        }
        for (int t = 0; t < kTextsPerKey; ++t)
            m_texts << QStringLiteral("Text%1").arg(t);
        for (int n = 0; n < kNumbersPerKey; ++n)
            m_numbers << QStringLiteral("Number%1").arg(n);
        for (const QString &key : m_keys) {
            for (const QString &name : m_texts)
                m_store.WriteText(key, name, QStringLiteral("http://www.example.com/") + name);
            for (int n = 0; n < kNumbersPerKey; ++n)
                m_store.WriteNumber(key, m_numbers.at(n), n);
        }
    }

    SettingsStore &store() { return m_store; }
    // Spread over the store, so that no call hits the same row twice running.
    const QString &key(int i) const { return m_keys.at((i * 37) % kKeys); }
    // 13 and 80 share no factor, so consecutive i visit every text: i = 7 gives 91 % 80 = 11,
    // Text11.
    const QString &text(int i) const { return m_texts.at((i * 13) % kTextsPerKey); }
    // 7 and 20 share no factor, so consecutive i visit all 20 numbers: i = 3 gives 21 % 20 = 1,
    // Number1.
    const QString &number(int i) const { return m_numbers.at((i * 7) % kNumbersPerKey); }

private:
    // Declaration order is construction order. The folder must exist before the backend opens a
    // file in it, and the backend before the store that is given it.
    QTemporaryDir m_dir;
    StoreBackend m_backend;
    SettingsStore m_store;
    QStringList m_keys, m_texts, m_numbers;
};

// Built once, on first use, and shared by all three benchmarks. Texts that BM_WriteText overwrites
// stay overwritten for any run after it.
SampleStore &sample()
{
    static SampleStore store;
    return store;
}

void BM_ReadText(benchmark::State &state)
{
    SampleStore &s = sample();
    int i = 0;
    for (auto _ : state) {
        const QString value = s.store().ReadText(s.key(i), s.text(i));
        // A text equal to kFailureMarker counts as missing.
        if (value == kFailureMarker)
            state.SkipWithError("value missing");
        benchmark::DoNotOptimize(value);
        ++i;
    }
}

void BM_ReadNumber(benchmark::State &state)
{
    SampleStore &s = sample();
    int i = 0;
    for (auto _ : state) {
        const NumberRead value = s.store().ReadNumber(s.key(i), s.number(i));
        if (value.failed())
            state.SkipWithError("value missing");
        benchmark::DoNotOptimize(value);
        ++i;
    }
}

void BM_WriteText(benchmark::State &state)
{
    SampleStore &s = sample();
    int i = 0;
    for (auto _ : state) {
        // i keeps growing across iterations, so each write stores a text different from the one
        // before.
        s.store().WriteText(s.key(i), s.text(i),
                            QStringLiteral("http://www.example.org/%1").arg(i));
        ++i;
    }
}

} // namespace

// Nine repetitions each, with only the aggregates (mean, median, deviation) reported, not each
// run.
BENCHMARK(BM_ReadText)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadNumber)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteText)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
