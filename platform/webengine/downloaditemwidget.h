#pragma once
// One download in the downloads panel: the file name, the state text (bytes,
// total and percentage while it runs), a progress bar, and the buttons its
// state allows: Cancel while it runs, Open and Open Folder once complete.
// It knows nothing of the engine: the panel's owner feeds it snapshots and
// answers its requests.

#include "platform/webengine/downloadstatetext.h"

#include <QFrame>

class QLabel;
class QProgressBar;
class QPushButton;

class DownloadItemWidget : public QFrame
{
    Q_OBJECT
public:
    DownloadItemWidget(const DownloadStateText &texts, const DownloadSnapshot &download,
                       QWidget *parent = nullptr);

    void setSnapshot(const DownloadSnapshot &download);
    const DownloadSnapshot &snapshot() const { return m_download; }

Q_SIGNALS:
    void cancelRequested();
    void openRequested(const QString &path);
    void openFolderRequested(const QString &folder);

private:
    DownloadStateText m_texts;
    DownloadSnapshot m_download;
    QLabel *m_name;
    QLabel *m_state;
    QProgressBar *m_bar;
    QPushButton *m_cancel;
    QPushButton *m_open;
    QPushButton *m_openFolder;
};
