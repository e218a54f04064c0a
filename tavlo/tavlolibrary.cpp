// The plug-in library "ExBrivane": its one class is MainCommands. The host
// reads the interface id and the class list from the metadata and calls
// create() by name.

#include "common/appsettings/appsettings.h"
#include "tavlo/maincommands.h"

#include <QObject>

class TavloLibrary : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.zendralsoft.Brivane.PlugInLibrary/1" FILE "tavlo.json")
public:
    Q_INVOKABLE QObject *create(const QString &className)
    {
        if (className == QLatin1String("MainCommands"))
            return new MainCommands(AppSettings(AppSettings::defaultFolder()));
        return nullptr;
    }
};

#include "tavlolibrary.moc"
