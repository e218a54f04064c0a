#pragma once
// Where the engine's downloads go until the browser has a download window of
// its own: every download is accepted into the user's download folder. Saved
// pages arrive here too, already accepted with the path chosen by the user,
// and are left alone.

#include <QObject>

class QWebEngineDownloadRequest;
class QWebEngineProfile;

class DownloadAcceptor : public QObject
{
    Q_OBJECT
public:
    explicit DownloadAcceptor(QWebEngineProfile *profile);

private:
    void handleDownload(QWebEngineDownloadRequest *download);
};
