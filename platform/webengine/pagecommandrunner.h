#pragma once
// The page commands of a view behind the command ids of the view contract:
// save as (4), print (6), print preview (7), page setup (8), properties (10),
// cut, copy, paste and select all (11, 12, 13, 17) and the five text sizes
// (19). Dialogs open only when a command runs. The page layout chosen in page
// setup is used by every later print and preview of the run, in any view.

#include "platform/browserview.h"

#include <QPageLayout>
#include <QVariant>
#include <QWebEngineDownloadRequest>

#include <optional>

class QPrinter;
class QWebEngineView;
class WebEngineView;

class PageCommandRunner
{
public:
    explicit PageCommandRunner(WebEngineView &view);

    // StatusSupported for every known command, plus StatusEnabled when it can run now.
    int queryStatus(int command) const;
    // Runs an enabled command; option and argument as the command defines them.
    PageCommandResult exec(int command, int option, const QVariant &argument);

    // Text size levels 0 (smallest) to 4 (largest) as zoom factors, and back.
    static std::optional<qreal> zoomFactorForLevel(int level);
    static std::optional<int> levelForZoomFactor(qreal factor);

    // Where a save without a prompt puts a file: a bare name goes into the
    // download folder under a name that overwrites no file there; an empty
    // one is the page's title with ".html".
    static QString unpromptedSavePath(const QString &argument, const QString &title,
                                      const QString &downloadFolder);

private:
    bool canRun(int command) const;
    PageCommandResult saveAs(int option, const QVariant &argument);
    PageCommandResult saveText(const QString &path);
    PageCommandResult savePage(const QString &path,
                               QWebEngineDownloadRequest::SavePageFormat format);
    PageCommandResult print(int option, const QVariant &argument);
    PageCommandResult printToPdf(const QString &path);
    void printPreview();
    void pageSetup();
    void showProperties();
    PageCommandResult zoom(const QVariant &argument);
    static void preparePrinter(QPrinter &printer);
    static bool printNow(QWebEngineView *view, QPrinter *printer);
    // The layout chosen in page setup, kept for the run.
    static std::optional<QPageLayout> &chosenLayout();

    WebEngineView &m_view;
};
