// Brivane's entry point: wires the store, the configuration, the web views
// and the main window together. The only place that knows every piece.

#include "brivane/settings/configuration.h"
#include "brivane/settings/homepages.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/mainwindow.h"
#include "common/appsettings/appsettings.h"
#include "platform/runtimepaths.h"
#include "platform/storebackend.h"
#include "platform/webengine/webengineviewfactory.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

namespace {

// The command line as one text, the way a second instance hands it over.
QString commandLineText(const QStringList &arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brivane"));
    QApplication::setOrganizationName(QStringLiteral("Brivane"));

    StoreBackend backend(RuntimePaths::storeFile());
    SettingsStore store(backend, [](const QString &message) {
        QMessageBox::information(nullptr, QStringLiteral("Brivane 2001"), message);
    });
    AppSettings appSettings(RuntimePaths::appSettingsFolder());
    Configuration configuration(store, appSettings,
                                {RuntimePaths::programFolder(), RuntimePaths::writableProgramFolder()});

    HomePages homePages(store);
    WebEngineViewFactory views([&homePages] { return homePages.startPage(); });

    MainWindow window(store, configuration, views);
    window.start(commandLineText(QCoreApplication::arguments()));
    return QApplication::exec();
}
