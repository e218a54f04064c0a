#pragma once
// The page of the side bar's history view. The history pages are local
// files; a link the user follows from them to anything else is not opened in
// the side bar but handed on (linkChosen), so it opens in the host.

#include <QWebEnginePage>

class HistoryPage : public QWebEnginePage
{
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

Q_SIGNALS:
    void linkChosen(const QString &address);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
};
