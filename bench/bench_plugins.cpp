// What the plug-ins add to the start: registering the libraries of the
// built program's PlugIn folder (Tavlo) and the start-up scan that creates
// and starts their objects. The first round includes loading the library.

#include "brivane/plugins/pluginlibraries.h"
#include "brivane/plugins/pluginscanner.h"
#include "brivane/plugins/plugintable.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

QString plugInFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/PlugIn");
}

void BM_Register(benchmark::State &state)
{
    for (auto _ : state) {
        PlugInLibraries libraries;
        libraries.RegisterPlugInLibraries(plugInFolder());
    }
}
BENCHMARK(BM_Register)->Name("Register/first")->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RegisterAndScan(benchmark::State &state)
{
    for (auto _ : state) {
        PlugInLibraries libraries;
        PlugInTable table;
        libraries.RegisterPlugInLibraries(plugInFolder());
        const QList<ScannedPlugIn> found =
            PlugInScanner(libraries, table).ScanPlugIns(plugInFolder(), ScanMode::StartUp, {});
        if (found.isEmpty() || !found.first().created)
            state.SkipWithError("Tavlo was not found in bin/PlugIn");
    }
}
BENCHMARK(BM_RegisterAndScan)
    ->Name("RegisterAndScan/first")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterAndScan)->Name("RegisterAndScan/again")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tavlo's history view needs what the browser sets before its application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Nor does it pay for the first widgets (style, fonts): its window exists.
    QTabWidget window;
    window.addTab(new QComboBox, QStringLiteral("Page"));
    window.show();
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
