#pragma once
// The page commands of a view behind the command ids of the view contract:
// save as (4), print (6), print preview (7), page setup (8), properties (10),
// cut, copy, paste and select all (11, 12, 13, 17) and the five text sizes
// (19). Dialogs open only when a command runs; the page layout chosen in page
// setup is kept for later printing.

#include <QPageLayout>
#include <QVariant>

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
    void exec(int command, int option, const QVariant &argument);

    // Text size levels 0 (smallest) to 4 (largest) as zoom factors.
    static std::optional<qreal> zoomFactorForLevel(int level);

private:
    bool canRun(int command) const;
    void saveAs(int option, const QVariant &argument);
    void print();
    void printPreview();
    void pageSetup();
    void showProperties();
    QPrinter *preparePrinter(QPrinter &printer) const;
    static void printNow(QWebEngineView *view, QPrinter *printer);

    WebEngineView &m_view;
    std::optional<QPageLayout> m_pageLayout;
};
