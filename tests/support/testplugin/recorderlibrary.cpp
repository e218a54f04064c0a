// The tests' plug-in library "BvTest": the class Recorder, and Bare, an
// object that has none of the protocol's members.

#include "recorder.h"

#include <QObject>

class RecorderLibrary : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.zendralsoft.Brivane.PlugInLibrary/1" FILE "recorder.json")
public:
    Q_INVOKABLE QObject *create(const QString &className)
    {
        if (className == QLatin1String("Recorder"))
            return new Recorder;
        if (className == QLatin1String("Bare"))
            return new QObject;
        return nullptr;
    }
};

#include "recorderlibrary.moc"
