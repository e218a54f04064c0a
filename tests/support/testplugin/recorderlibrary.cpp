// The tests' plug-in library "BvTest": the class Recorder, Bare, an object
// that has none of the protocol's members, Throwing, whose creation throws,
// and the Saboteur's classes, which end or freeze the program.

#include "recorder.h"
#include "saboteur.h"

#include <QObject>

#include <stdexcept>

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
        if (Saboteur::offers(className))
            return new Saboteur(className);
        if (className == QLatin1String("Throwing"))
            throw std::runtime_error("this class cannot be made");
        return nullptr;
    }
};

#include "recorderlibrary.moc"
