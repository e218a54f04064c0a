#pragma once
// The profile's downloads that no download manager took: the user chooses
// where each one is saved, and the downloads panel shows it from then on
// (progress, cancel, and opening the file or its folder once it is done).
//
// A page that starts downloads by itself gets one, not one for each (see
// DownloadGate). The save dialog proposes the suggested file name in the
// folder chosen last; cancelling the dialog cancels the download. A fixed folder, set through
// location().setFixedFolder(), takes downloads without asking. Saved pages
// arrive here too, already accepted with the path the user chose, and are
// left alone.

#include "platform/runningdownloads.h"
#include "platform/webengine/downloadlocation.h"
#include "platform/webengine/downloadstatetext.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class DownloadGate;
class DownloadsPanel;
class QWebEngineDownloadRequest;
class QWebEngineProfile;
class QWidget;

class DownloadAcceptor : public QObject, public RunningDownloads
{
    Q_OBJECT
public:
    // Asks where to save: returns the chosen path, or the empty text when
    // the user cancels. parent may be null.
    using SaveAsker = std::function<QString(QWidget *parent, const QString &proposedPath)>;

    explicit DownloadAcceptor(QWebEngineProfile *profile);
    ~DownloadAcceptor() override;

    // Replaces the save dialog (tests answer it themselves).
    void setSaveAsker(SaveAsker asker) { m_ask = std::move(asker); }
    // The active language's lookup for the dialog's and the panel's texts;
    // the panel takes it when it is first created.
    void setTextLookup(DownloadStateText::Lookup lookup) { m_texts = DownloadStateText(lookup); }

    DownloadLocation &location() { return m_location; }
    // The downloads window, created on first use.
    DownloadsPanel *panel();

    // RunningDownloads
    int downloadsInProgress() const override;
    void endDownloads() override;

Q_SIGNALS:
    // A download was accepted into path.
    void downloadStarted(const QString &path);

private:
    void handleDownload(QWebEngineDownloadRequest *download);
    // The path to save to, the empty text when the user cancelled.
    QString choosePath(QWebEngineDownloadRequest *download);
    void track(QWebEngineDownloadRequest *download, const QString &path);
    QString askWithDialog(QWidget *parent, const QString &proposedPath) const;

    DownloadGate *m_gate;
    DownloadLocation m_location;
    DownloadStateText m_texts;
    SaveAsker m_ask;
    std::unique_ptr<DownloadsPanel> m_panel;
    // The downloads accepted in this run; the engine deletes finished ones
    // with the profile only.
    QList<QPointer<QWebEngineDownloadRequest>> m_accepted;
};
