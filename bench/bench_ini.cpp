// Translating a window through a huge language file, and reading one entry near the end of a full
// URL group file (201 entries), the largest file the INI readers serve, with the keyed reader and
// the character scanner.

#include "common/ini/iniedit.h"
#include "common/ini/setini.h"
#include "common/ini/stringtable.h"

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

// Translating a window against a language file near its 4 MiB limit: 234,000
// entries of junk, then 2,000 texts, each looked up both ways (a window asks
// for every caption, and turning it back to English asks the other way).
void BM_StringTableWindowOfTexts(benchmark::State &state)
{
    constexpr int kJunk = 234000;
    constexpr int kTexts = 2000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.ini"));
    QByteArray content = "[String]\r\n";
    for (int line = 0; line < kJunk; ++line)
        content += "j" + QByteArray::number(line) + "=x\r\n";
    for (int text = 0; text < kTexts; ++text)
        content += "Text " + QByteArray::number(text) + "=T" + QByteArray::number(text) + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the language file");
    file.close();

    StringTable table;
    table.setActiveLanguageFile(path);
    if (table.StringTableLookup(QStringLiteral("j0")).isEmpty())
        state.SkipWithError("the language file did not load");
    for (auto _ : state) {
        for (int text = 0; text < kTexts; ++text) {
            const QString number = QString::number(text);
            benchmark::DoNotOptimize(table.StringTableLookup(QStringLiteral("Text ") + number));
            benchmark::DoNotOptimize(table.StringTableKeyOf(QStringLiteral("T") + number));
        }
    }
}

} // namespace

BENCHMARK(BM_StringTableWindowOfTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniReadValue)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_IniScanValue)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
