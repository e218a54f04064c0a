#pragma once
// The engine's page with its overridable decisions handed to the owning view:
// whether a navigation may start, which page a new window loads into, and
// the status texts that page scripts report through the console.

#include <QWebEnginePage>

#include <functional>

class WebEnginePage : public QWebEnginePage
{
    Q_OBJECT
public:
    using NavigationHandler = std::function<bool(const QUrl &, NavigationType, bool isMainFrame)>;
    using NewWindowHandler = std::function<QWebEnginePage *(WebWindowType)>;
    using StatusHandler = std::function<void(const QString &)>;

    WebEnginePage(QWebEngineProfile *profile, QObject *parent);

    void setNavigationHandler(NavigationHandler handler) { m_navigation = std::move(handler); }
    void setNewWindowHandler(NewWindowHandler handler) { m_newWindow = std::move(handler); }
    void setStatusHandler(StatusHandler handler) { m_status = std::move(handler); }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceId) override;

private:
    NavigationHandler m_navigation;
    NewWindowHandler m_newWindow;
    StatusHandler m_status;
};
