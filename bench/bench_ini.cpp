// Reading one entry near the end of a full URL group file (201 entries), the
// largest file the INI readers serve, with the keyed reader and the
// character scanner.

#include "common/ini/iniedit.h"
#include "common/ini/setini.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class GroupFile
{
public:
    GroupFile() : m_path(m_dir.filePath(QStringLiteral("Group.nrp")))
    {
        QByteArray content = "[URL]\r\n";
        for (int i = 0; i <= 200; ++i)
            content += "U" + QByteArray::number(i) + "=http://www.example" + QByteArray::number(i) +
                       ".com/some/page/index.html\r\n";
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the group file");
    }
    const QString &path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

const QString section = QStringLiteral("URL");
const QString key = QStringLiteral("U199");

void BM_IniReadValue(benchmark::State &state)
{
    const GroupFile file;
    for (auto _ : state) {
        std::optional<QString> value = IniReadValue(file.path(), section, key);
        if (!value || value->isEmpty())
            state.SkipWithError("entry not found");
        benchmark::DoNotOptimize(value);
    }
}

void BM_IniScanValue(benchmark::State &state)
{
    const GroupFile file;
    for (auto _ : state) {
        QString value = IniScanValue(file.path(), section, key);
        if (value.isEmpty())
            state.SkipWithError("entry not found");
        benchmark::DoNotOptimize(value);
    }
}

} // namespace

BENCHMARK(BM_IniReadValue)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_IniScanValue)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
