// Bookmark import figures: reading a file of links whose closing tags are
// missing, and writing the same title many times and many distinct titles
// into a favorites folder. Each run writes into a fresh folder.

#include "common/favorites/bookmarkhtml.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Builds a bookmark file with count links. When closed is false, each link line has no "</A>", so
// its title runs to the end of the line. With count 2, lines for page/0 and page/1 stand between
// the opening "<DL><p>" and the closing one.
QByteArray links(int count, bool closed)
{
    QByteArray html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n";
    for (int i = 0; i < count; ++i)
        html += "<DT><A HREF=\"https://example.org/page/" + QByteArray::number(i) +
                "\" ADD_DATE=\"1700000000\">A bookmark title " + QByteArray::number(i) +
                (closed ? "</A>\n" : "\n");
    return html + "</DL><p>\n";
}

void BM_ParseUnclosed(benchmark::State &state)
{
    const QByteArray html = links(static_cast<int>(state.range(0)), false);
    // Only the number of top-level children leaves the parse, which keeps the call from being
    // optimized away.
    for (auto _ : state)
        benchmark::DoNotOptimize(BookmarkHtml::parse(html).children.size());
    // Bytes times iterations lets the report show a throughput, not just a time.
    state.SetBytesProcessed(state.iterations() * html.size());
}
BENCHMARK(BM_ParseUnclosed)->Name("Parse/Unclosed")->Arg(91411)->Unit(benchmark::kMillisecond);

// The temporary folder is made and removed while timing is paused, so only writeToFolder is
// measured, each time into an empty folder.
void writeTree(benchmark::State &state, const BookmarkNode &root)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        state.ResumeTiming();
        benchmark::DoNotOptimize(BookmarkHtml::writeToFolder(root, dir.path()).shortcuts);
        state.PauseTiming();
        dir.remove();
        state.ResumeTiming();
    }
}

void BM_WriteSameTitle(benchmark::State &state)
{
    // 8000 children share one title but have distinct addresses, which makes the writer handle
    // colliding names.
    BookmarkNode root;
    root.folder = true;
    for (int i = 0; i < state.range(0); ++i)
        root.children.push_back(
            {QStringLiteral("Same title"), QStringLiteral("https://s/%1").arg(i), false, {}});
    writeTree(state, root);
}
BENCHMARK(BM_WriteSameTitle)
    ->Name("Write/SameTitle")
    ->Arg(8000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_WriteDistinct(benchmark::State &state)
{
    // The tree is parsed before writeTree starts its loop, so the parse stays out of the timing.
    // The titles "A bookmark title N" are all distinct.
    writeTree(state, BookmarkHtml::parse(links(static_cast<int>(state.range(0)), true)));
}
BENCHMARK(BM_WriteDistinct)
    ->Name("Write/Distinct")
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The application object exists before the first benchmark, so the Qt calls all run with it in
    // place.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
