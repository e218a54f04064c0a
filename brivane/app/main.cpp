// Brivane's entry point: wires the store, the configuration, the languages,
// the web views and the main window together. The only place that knows
// every piece.

#include "brivane/app/commandline.h"
#include "brivane/app/onscreenkeeper.h"
#include "brivane/app/startuptrace.h"
#include "brivane/desktop/artwork.h"
#include "brivane/desktop/dropboxaccessible.h"
#include "brivane/language/uilanguage.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/handover.h"
#include "brivane/settings/homepages.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/settings/storenotices.h"
#include "brivane/window/layout/closebaraccessible.h"
#include "brivane/window/layout/coolbaraccessible.h"
#include "brivane/window/mainwindow.h"
#include "brivane/window/session/splashwindow.h"
#include "brivane/window/status/progresspictureaccessible.h"
#include "brivane/window/tabs/tabmanager.h"
#include "brivane/window/tabs/tabstripaccessible.h"
#include "common/appsettings/appsettings.h"
#include "platform/browserview.h"
#include "platform/instancelock.h"
#include "platform/runtimepaths.h"
#include "platform/storebackend.h"
#include "platform/terminationwatcher.h"
#include "platform/webengine/downloadacceptor.h"
#include "platform/webengine/downloadspanel.h"
#include "platform/webengine/enginesettingslayer.h"
#include "platform/webengine/engineswitches.h"
#include "platform/webengine/engineversions.h"
#include "platform/webengine/webengineviewfactory.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

void reportToUser(const QString &message)
{
    QMessageBox::information(nullptr, QStringLiteral("Brivane 2001"), message);
}

// A second start: hands the command line to the running instance and ends
// without showing anything, with 0 once the running instance has taken it.
// Nothing when the running instance ended before it took it: this start now
// holds the instance lock and goes on as the running instance itself.
std::optional<int> handOverToRunningInstance(const QString &commandLine, InstanceLock &instance)
{
    StoreBackend::Options options;
    options.lockWait = std::chrono::milliseconds(100);
    options.retryInterval = std::chrono::milliseconds(0);
    StoreBackend backend(RuntimePaths::storeFile(), options);
    SettingsStore store(backend, [](const QString &) {});
    HandOver handOver(store);
    // No window to say it in: a caller (a desktop launcher, a script) sees the
    // status, a person at a terminal the reason.
    const auto fail = [&commandLine](const char *reason) {
        std::fprintf(stderr,
                     "brivane: Brivane is already running, but the command line \"%s\" could "
                     "not be handed to it: %s.\n",
                     commandLine.toLocal8Bit().constData(), reason);
        return 1;
    };
    if (!handOver.give(commandLine))
        return fail(QStringLiteral("its settings store %1 stayed busy or cannot be written")
                        .arg(RuntimePaths::storeFile())
                        .toLocal8Bit()
                        .constData());
    switch (handOver.confirm(commandLine, [&instance] { return instance.tryLock(); })) {
    case HandOver::Receipt::Taken:
        return 0;
    case HandOver::Receipt::InstanceEnded:
        return std::nullopt;
    case HandOver::Receipt::NotTaken:
        break;
    }
    return fail("it did not take it in time (it may be busy or stopped)");
}

// How often writes that met another process's lock on the store are tried
// again when nothing else writes.
constexpr std::chrono::milliseconds kPendingWritesRetry{1000};

} // namespace

int main(int argc, char **argv)
{
    switch (CommandLine::requestOf(argc, argv)) {
    case CommandLine::Request::Help:
        std::fputs(CommandLine::usage().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Request::Version:
        std::fputs(CommandLine::version().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Request::Open:
        break;
    }
    const QString commandLine =
        CommandLine::resolved(CommandLine::text(argc, argv), QDir::currentPath());

    const StartupTrace trace;
    trace.mark(QStringLiteral("main"));
    InstanceLock instance(RuntimePaths::storeFile());
    if (!instance.tryLock()) {
        if (const std::optional<int> status = handOverToRunningInstance(commandLine, instance))
            return *status;
    }

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    trace.mark(QStringLiteral("application"));
    QApplication::setApplicationName(QStringLiteral("Brivane"));
    QApplication::setApplicationVersion(QStringLiteral(BRIVANE_VERSION));
    QApplication::setWindowIcon(Artwork::programIcon());
    // Every window and dialog shows wholly on the screen, frame included.
    OnScreenKeeper onScreen;
    app.installEventFilter(&onScreen);
    // Our own widgets draw themselves: these tell assistive technology what
    // they are, before any of them is asked for.
    for (QAccessible::InterfaceFactory factory :
         {&TabStripAccessible::create, &CoolBarAccessible::create, &createCloseBarAccessible,
          &ProgressPictureAccessible::create, &createDropBoxAccessible})
        QAccessible::installFactory(factory);

    // The window never waits more than a moment for a store that another
    // process holds; what could not be written is written later.
    StoreBackend backend(RuntimePaths::storeFile(), StoreBackend::Options::forWindow());
    SettingsStore store(backend, reportToUser);
    QTimer pendingWrites;
    QObject::connect(&pendingWrites, &QTimer::timeout, [&backend] { backend.flushPending(); });
    pendingWrites.start(kPendingWritesRetry);
    // Before the splash, which would stand in front of the message.
    StoreNotices::report(backend, reportToUser);
    trace.mark(QStringLiteral("settings store"));

    // Watched from the start: a termination request while the splash shows
    // must end the program in order too, not cut it off.
    MainWindow *running = nullptr;
    bool terminatedEarly = false;
    TerminationWatcher termination;
    QObject::connect(&termination, &TerminationWatcher::terminationRequested,
                     [&running, &terminatedEarly] {
                         if (running)
                             running->closeFromSystem();
                         else
                             terminatedEarly = true;
                     });

    const NumberRead flash = store.ReadNumber(Settings::Root, Settings::FlashWindow.key());
    SplashWindow splash(flash.failed() || flash.is(1));
    if (splash.inUse()) {
        splash.show();
        splash.Load(QStringLiteral("Loading ..."));
    }
    // Later: the plug-in libraries of PlugIn/ are registered here.
    AppSettings appSettings(RuntimePaths::appSettingsFolder());
    Configuration configuration(
        store, appSettings, {RuntimePaths::programFolder(), RuntimePaths::writableProgramFolder()});
    UiLanguage language(
        RuntimePaths::programFolder(),
        LanguageSetting{[&store]() -> std::optional<qint32> {
                            return store.ReadNumber(Settings::Root, Settings::Language.key()).value;
                        },
                        [&store](qint32 index) {
                            store.WriteNumber(Settings::Root, Settings::Language.key(), index);
                        }});

    if (store.ReadNumber(Settings::Root, Settings::OneRendererPerSite.key()).is(1))
        EngineSwitches::add(EngineSwitches::kOneRendererPerSite);
    trace.mark(QStringLiteral("configuration and languages"));
    HomePages homePages(store);
    WebEngineViewFactory views([&homePages] { return homePages.startPage(); });
    views.setTextLookup([&language](const QString &text) { return language.LangText(text); });
    trace.mark(QStringLiteral("web profile"));

    MainWindow window(store, configuration, views, language);
    window.setRuntimeVersions(EngineVersions::current());
    // The proxy, offline mode and media switches left at the last run.
    window.setEngineSettings(views.engineSettings());
    window.setDownloads(views.downloads());
    window.setDownloadsWindow([&views] {
        DownloadsPanel *panel = views.downloads()->panel();
        panel->bringForward();
        panel->activateWindow();
    });
    trace.mark(QStringLiteral("main window made"));

    // Closes by the system keep the open pages for the next start: the
    // session ending, and a polite termination request.
    running = &window;
    if (terminatedEarly)
        return 0;
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager &) { window.closeFromSystem(); });

    if (trace.enabled())
        window.startup().setStepObserver([&trace](const QString &step) { trace.mark(step); });
    window.start(commandLine, &splash);
    if (trace.enabled()) {
        QTimer::singleShot(0, [&trace] { trace.mark(QStringLiteral("event loop")); });
        // The first page's way through the engine: asked about, shown, loaded.
        if (BrowserView *current = window.tabs().currentView()) {
            const auto markFirst = [&trace, current](auto signal, const QString &step) {
                auto once = std::make_shared<QMetaObject::Connection>();
                *once = QObject::connect(current, signal, [&trace, once, step] {
                    trace.mark(step);
                    QObject::disconnect(*once);
                });
            };
            markFirst(&BrowserView::BeforeNavigate2, QStringLiteral("current page asked about"));
            markFirst(&BrowserView::NavigateComplete2, QStringLiteral("current page committed"));
            markFirst(&BrowserView::DownloadComplete, QStringLiteral("current page loaded"));
        }
    }
    // A close request during the start-up has already saved and closed
    // everything; the event loop would wait for a window that is gone.
    if (window.endingFlag())
        return 0;
    return QApplication::exec();
}
