// Prints what hidden views cost before and after they are put to sleep: 50
// views load a local page (which draws on a timer), are hidden, frozen, then
// discarded. After each step, for this process and every process it started
// (the engine's helpers and renderers): the proportional set size (PSS)
// summed from /proc/<pid>/smaps_rollup, and the processor time they used
// over two seconds. Figures, not a test: run it by hand.
//
//   closeundo_discard_memory [views]

#include "brivane/window/closeundo/hiddenviewkeeper.h"
#include "platform/webengine/webengineview.h"
#include "platform/webengine/webengineviewfactory.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A page with some text, some script data and a timer that keeps it busy.
QByteArray pageBody()
{
    QByteArray body = "<html><head><title>Memory page</title></head><body>";
    for (int i = 0; i < 300; ++i)
        body += "<p>Paragraph " + QByteArray::number(i) +
                " of a page that stays open in a closed tab for a while.</p>";
    body += "<canvas id=c width=400 height=300></canvas><script>"
            "var data = []; for (var i = 0; i < 200000; ++i) data.push({n: i, s: 'x' + i});"
            "var ctx = document.getElementById('c').getContext('2d'); var t = 0;"
            "setInterval(function () { ctx.fillStyle = 'hsl(' + (t++ % 360) + ',50%,50%)';"
            " ctx.fillRect(0, 0, 400, 300); }, 50);"
            "</script></body></html>";
    return body;
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void pause(int ms)
{
    waitFor([] { return false; }, ms);
}

// This process and all its descendants, found through the parent ids in /proc.
std::vector<int> processTree()
{
    std::map<int, std::vector<int>> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isPid = false;
        const int pid = entry.toInt(&isPid);
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // "pid (comm) state ppid ...": the name may hold blanks and parentheses.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children[fields.at(1).toInt()].push_back(pid);
    }
    std::vector<int> tree{int(getpid())};
    for (std::size_t at = 0; at < tree.size(); ++at)
        for (const int child : children[tree[at]])
            tree.push_back(child);
    return tree;
}

// User and system time of a process so far, in clock ticks.
qint64 cpuTicks(int pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // After "pid (comm) ": state is field 0, utime field 11, stime field 12.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

qint64 treeCpuTicks()
{
    qint64 total = 0;
    for (const int pid : processTree())
        total += cpuTicks(pid);
    return total;
}

qint64 pssKiB(int pid)
{
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : rollup.readAll().split('\n'))
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

void pause(int ms);

void report(const char *step)
{
    constexpr int kWindowMs = 2000;
    const qint64 ticksBefore = treeCpuTicks();
    pause(kWindowMs);
    const double cpuSeconds = double(treeCpuTicks() - ticksBefore) / double(sysconf(_SC_CLK_TCK));

    const std::vector<int> tree = processTree();
    qint64 total = 0;
    for (const int pid : tree)
        total += pssKiB(pid);
    std::printf("%-30s %4zu processes  PSS %8.1f MiB  CPU %5.1f %%\n", step, tree.size(),
                double(total) / 1024.0, 100.0 * cpuSeconds * 1000.0 / kWindowMs);
    std::fflush(stdout);
}

QWebEnginePage::LifecycleState stateOf(BrowserView *view)
{
    return static_cast<WebEngineView *>(view)->page()->lifecycleState();
}

bool allIn(const std::vector<std::unique_ptr<BrowserView>> &views,
           QWebEnginePage::LifecycleState state)
{
    for (const auto &view : views)
        if (stateOf(view.get()) != state)
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    applyTestEnvironment();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 50;

    LoopbackHttpServer server;
    if (!server.listen()) {
        std::fprintf(stderr, "no loopback server\n");
        return 1;
    }
    server.addHtml(QStringLiteral("/page.html"), pageBody());

    auto factory = std::make_unique<WebEngineViewFactory>([] { return QString(); });
    report("engine started, no view");

    std::vector<std::unique_ptr<BrowserView>> views;
    int loaded = 0;
    for (int slot = 1; slot <= count; ++slot) {
        BrowserView *view = factory->createView(slot, nullptr);
        views.emplace_back(view);
        QObject::connect(view, &BrowserView::DownloadComplete, [&loaded] { ++loaded; });
        view->widget()->resize(800, 600);
        view->widget()->show();
        view->Navigate(server.url(QStringLiteral("/page.html")).toString() +
                       QStringLiteral("?view=%1").arg(slot));
    }
    if (!waitFor([&] { return loaded >= count; }, 120000))
        std::fprintf(stderr, "only %d of %d views loaded\n", loaded, count);
    pause(3000);
    report(qPrintable(QStringLiteral("%1 views loaded and shown").arg(count)));

    for (const auto &view : views)
        view->widget()->hide();
    pause(3000);
    report("hidden");

    HiddenViewKeeper keeper(0ms, 15s);
    for (const auto &view : views)
        keeper.viewHidden(view->slot(), view.get());
    if (!waitFor([&] { return allIn(views, QWebEnginePage::LifecycleState::Frozen); }, 30000))
        std::fprintf(stderr, "not every view froze\n");
    report("just frozen");
    pause(5000); // freezing itself is work for each renderer
    report("frozen for a while");

    if (!waitFor([&] { return allIn(views, QWebEnginePage::LifecycleState::Discarded); }, 30000))
        std::fprintf(stderr, "not every view was discarded\n");
    pause(5000); // the renderers take a moment to exit
    report("hidden and discarded");

    // Five of them given their tabs back.
    loaded = 0;
    for (int at = 0; at < 5 && at < count; ++at) {
        keeper.viewShown(views[at]->slot());
        views[at]->widget()->show();
    }
    waitFor([&] { return loaded >= std::min(5, count); }, 60000);
    pause(3000);
    report("five of them restored");

    views.clear();
    factory.reset();
    return 0;
}
