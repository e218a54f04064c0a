// The floor for many pages: a plain tab widget with one engine view per
// address given. Prints "loaded INDEX OK|FAILED MS" on each load event
// (milliseconds since main began). A named profile, as the browser keeps one.

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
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
    QStringList addresses = QCoreApplication::arguments().mid(1);
    // Engine switches (--process-per-site) are the engine's to read.
    addresses.removeIf([](const QString &arg) { return arg.startsWith(QLatin1String("--")); });
    if (addresses.isEmpty()) {
        std::fputs("usage: bare_tabs ADDRESS...\n", stderr);
        return 2;
    }
    // Before the view: its page, a child of the view, goes before the profile.
    QWebEngineProfile profile(QStringLiteral("bare"));
    QTabWidget tabs;
    for (int i = 0; i < addresses.size(); ++i) {
        auto *view = new QWebEngineView(&tabs);
        view->setPage(new QWebEnginePage(&profile, view));
        QObject::connect(view, &QWebEngineView::loadFinished, [&clock, i](bool ok) {
            std::printf("loaded %d %s %lld\n", i, ok ? "OK" : "FAILED",
                        static_cast<long long>(clock.elapsed()));
            std::fflush(stdout);
        });
        view->setUrl(QUrl::fromUserInput(addresses.at(i)));
        tabs.addTab(view, QString::number(i + 1));
    }
    tabs.resize(1024, 720);
    tabs.show();
    return QApplication::exec();
}
