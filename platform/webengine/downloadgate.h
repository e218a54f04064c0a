#pragma once
// Which downloads a page may start on its own. A page may start one download
// by itself; after that, each further one needs something the user did in
// that page since (a click, a key, an address the browser loads into it),
// and a new document starts the count again. So a page that starts forty downloads by script brings
// one save dialog, not forty, while every link the user clicks still downloads.

#include <QHash>
#include <QObject>

class QWebEnginePage;

class DownloadGate : public QObject
{
    Q_OBJECT
public:
    explicit DownloadGate(QObject *parent = nullptr);

    // Whether the page may start a download now; a yes uses up the page's
    // allowance. A download without a page (the profile's own) may.
    bool take(QWebEnginePage *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Allowance
    {
        bool startedOne = false; // since the document loaded
        bool userActed = false;  // since the last download
    };
    Allowance &allowanceOf(QWebEnginePage *page);

    QHash<QWebEnginePage *, Allowance> m_pages;
};
