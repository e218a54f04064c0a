#pragma once
// The engine's page with its overridable decisions handed to the owning view:
// whether a navigation may start, which page a new window loads into, the
// status texts that page scripts report through the console, and the page's
// script dialogs.

#include "platform/webengine/prompter.h"

#include <QWebEnginePage>

#include <functional>

class WebEnginePage : public QWebEnginePage
{
    Q_OBJECT
public:
    using NavigationHandler = std::function<bool(const QUrl &, NavigationType, bool isMainFrame)>;
    using NewWindowHandler = std::function<QWebEnginePage *(WebWindowType)>;
    using StatusHandler = std::function<void(const QString &)>;
    using DialogHandler = std::function<ScriptDialogAnswer(const ScriptDialog &)>;

    WebEnginePage(QWebEngineProfile *profile, QObject *parent);

    void setNavigationHandler(NavigationHandler handler) { m_navigation = std::move(handler); }
    void setNewWindowHandler(NewWindowHandler handler) { m_newWindow = std::move(handler); }
    void setStatusHandler(StatusHandler handler) { m_status = std::move(handler); }
    void setDialogHandler(DialogHandler handler) { m_dialog = std::move(handler); }

Q_SIGNALS:
    // The browser, not the page, starts loading an address in this page
    // (typed, a favorite, home): the user's doing.
    void browserNavigation();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int lineNumber, const QString &sourceId) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg,
                          const QString &defaultValue, QString *result) override;

private:
    NavigationHandler m_navigation;
    NewWindowHandler m_newWindow;
    StatusHandler m_status;
    DialogHandler m_dialog;

    ScriptDialogAnswer ask(ScriptDialogKind kind, const QUrl &origin, const QString &message,
                           const QString &defaultText = {});
};
