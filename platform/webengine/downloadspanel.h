#pragma once
// The downloads window: one row per download of this run, the newest at the
// bottom. It comes to the front whenever a download starts; "Clear List"
// takes away the rows of finished downloads. Opening a finished file or its
// folder goes to the desktop (replaceable for tests).

#include "platform/webengine/downloadstatetext.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>

class DownloadItemWidget;
class QVBoxLayout;

class DownloadsPanel : public QWidget
{
    Q_OBJECT
public:
    using UrlOpener = std::function<bool(const QUrl &)>;

    explicit DownloadsPanel(const DownloadStateText &texts, QWidget *parent = nullptr);

    // Adds a row and brings the window to the front, wholly on the screen:
    // centred on the screen of the active window the first time, moved back
    // onto its screen (and shrunk to it) when it has been pushed off.
    DownloadItemWidget *addItem(const DownloadSnapshot &download);
    QList<DownloadItemWidget *> items() const { return m_items; }
    // Shows the window, also after it was closed, in front and on its screen.
    void bringForward();
    // Removes the rows of finished downloads.
    void clearFinished();

    void setUrlOpener(UrlOpener opener) { m_opener = std::move(opener); }

private:
    void open(const QString &path);
    void placeOnScreen();

    DownloadStateText m_texts;
    QVBoxLayout *m_rows;
    QList<DownloadItemWidget *> m_items;
    UrlOpener m_opener;
    bool m_placed = false;
};
