// The plug-in library "ExBrivane": its one class is MainCommands. The host
// reads the interface id and the class list from the metadata and calls
// create() by name.

#include "common/appsettings/appsettings.h"
#include "tavlo/maincommands.h"
#include "tavlo/sidebaraccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QObject>

class TavloLibrary : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.zendralsoft.Brivane.PlugInLibrary/1" FILE "tavlo.json")
public:
    // The factory lives in this library: it must go when the library is
    // unloaded while the program runs. At the program's end the toolkit's own
    // list of factories is gone before this object, and there is nothing to undo.
    TavloLibrary() { QAccessible::installFactory(createSideBarAccessible); }
    ~TavloLibrary() override
    {
        if (QCoreApplication::instance())
            QAccessible::removeFactory(createSideBarAccessible);
    }

    Q_INVOKABLE QObject *create(const QString &className)
    {
        if (className == QLatin1String("MainCommands"))
            return new MainCommands(AppSettings(AppSettings::defaultFolder()));
        return nullptr;
    }
};

#include "tavlolibrary.moc"
