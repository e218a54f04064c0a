// The tests' stand-in for a download manager's component library: library
// "JetCar" with the class "Netscape", whose AddUrl appends each call as a
// line "address|comment|referrer" to the file BVTEST_DOWNLOAD_LOG names.

#include <QFile>
#include <QObject>

class DownloadManager : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void AddUrl(const QString &address, const QString &comment, const QString &referrer)
    {
        QFile log(QString::fromLocal8Bit(qgetenv("BVTEST_DOWNLOAD_LOG")));
        if (log.open(QIODevice::Append))
            log.write((address + QLatin1Char('|') + comment + QLatin1Char('|') + referrer +
                       QLatin1Char('\n'))
                          .toUtf8());
    }
};

class DownloadManagerLibrary : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.zendralsoft.Brivane.PlugInLibrary/1" FILE "downloadmanager.json")
public:
    Q_INVOKABLE QObject *create(const QString &className)
    {
        return className == QLatin1String("Netscape") ? new DownloadManager : nullptr;
    }
};

#include "downloadmanagerlibrary.moc"
