#include "platform/webengine/downloadacceptor.h"

#include <QDir>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

DownloadAcceptor::DownloadAcceptor(QWebEngineProfile *profile) : QObject(profile)
{
    connect(profile, &QWebEngineProfile::downloadRequested, this,
            &DownloadAcceptor::handleDownload);
}

void DownloadAcceptor::handleDownload(QWebEngineDownloadRequest *download)
{
    if (download->isSavePageDownload() ||
        download->state() != QWebEngineDownloadRequest::DownloadRequested)
        return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QDir().mkpath(folder);
    download->setDownloadDirectory(folder);
    download->accept();
}
