// The floor Brivane is measured against: the web engine's own view alone in a
// window, loading one address. Prints "loaded OK|FAILED MS" on each load event
// (milliseconds since main began). A named profile, as the browser keeps one:
// its folders follow XDG_DATA_HOME/XDG_CACHE_HOME, fresh for each run.

#include <QApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    // Engine switches (--process-per-site) are the engine's to read.
    args.removeIf([](const QString &arg) { return arg.startsWith(QLatin1String("--")); });
    if (args.isEmpty()) {
        std::fputs("usage: bare_view ADDRESS\n", stderr);
        return 2;
    }
    // Before the view: its page, a child of the view, goes before the profile.
    QWebEngineProfile profile(QStringLiteral("bare"));
    QWebEngineView view;
    view.setPage(new QWebEnginePage(&profile, &view));
    QObject::connect(&view, &QWebEngineView::loadFinished, [&clock](bool ok) {
        std::printf("loaded %s %lld\n", ok ? "OK" : "FAILED",
                    static_cast<long long>(clock.elapsed()));
        std::fflush(stdout);
    });
    view.resize(1024, 720);
    view.setUrl(QUrl::fromUserInput(args.first()));
    view.show();
    return QApplication::exec();
}
