// A library built for an earlier version of the plug-in interface: the host
// must pass it over without loading it.

#include <QObject>

class OldLibrary : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.zendralsoft.Brivane.PlugInLibrary/0" FILE "old.json")
public:
    Q_INVOKABLE QObject *create(const QString &) { return new QObject; }
};

#include "oldlibrary.moc"
