// Brivane's entry point: wires the store, the configuration, the languages,
// the web views and the main window together. The only place that knows
// every piece.

#include "brivane/language/uilanguage.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/homepages.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/mainwindow.h"
#include "brivane/window/splashwindow.h"
#include "common/appsettings/appsettings.h"
#include "platform/instancelock.h"
#include "platform/runtimepaths.h"
#include "platform/storebackend.h"
#include "platform/terminationwatcher.h"
#include "platform/webengine/downloadacceptor.h"
#include "platform/webengine/webengineviewfactory.h"

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QStringList>

namespace {

// The command line as one text, the way a second instance hands it over.
QString commandLineText(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments.join(QLatin1Char(' '));
}

void reportToUser(const QString &message)
{
    QMessageBox::information(nullptr, QStringLiteral("Brivane 2001"), message);
}

} // namespace

int main(int argc, char **argv)
{
    const QString commandLine = commandLineText(argc, argv);

    // A second start hands its command line to the running instance through
    // the store and ends without showing anything.
    InstanceLock instance(RuntimePaths::storeFile());
    if (!instance.tryLock()) {
        StoreBackend backend(RuntimePaths::storeFile());
        SettingsStore store(backend, [](const QString &) {});
        store.WriteText(Settings::Root, QStringLiteral("NewUrl"), commandLine);
        return 0;
    }

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brivane"));
    QApplication::setApplicationVersion(QStringLiteral(BRIVANE_VERSION));

    StoreBackend backend(RuntimePaths::storeFile());
    SettingsStore store(backend, reportToUser);

    const NumberRead flash = store.ReadNumber(Settings::Root, QStringLiteral("FlashWindow"));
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
        LanguageSetting{
            [&store]() -> std::optional<qint32> {
                return store.ReadNumber(Settings::Root, QStringLiteral("Language")).value;
            },
            [&store](qint32 index) {
                store.WriteNumber(Settings::Root, QStringLiteral("Language"), index);
            }});

    HomePages homePages(store);
    WebEngineViewFactory views([&homePages] { return homePages.startPage(); });
    views.setTextLookup([&language](const QString &text) { return language.LangText(text); });

    MainWindow window(store, configuration, views, language);

    // Closes by the system keep the open pages for the next start: the
    // session ending, and a polite termination request.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager &) { window.closeFromSystem(); });
    TerminationWatcher termination;
    QObject::connect(&termination, &TerminationWatcher::terminationRequested, &window,
                     &MainWindow::closeFromSystem);

    window.start(commandLine, &splash);
    return QApplication::exec();
}
