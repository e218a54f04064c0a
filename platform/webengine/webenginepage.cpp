/*
 * A page that hands the engine's hooks to optional handler functions: navigation filter,
 * new-window factory, status receiver and dialog handler. Console messages carrying the status
 * mark go to the status handler instead of the log. Alert, confirm and prompt all pass through
 * ask, which answers with the handler's result, or with the safe answer when no handler is set.
 */
#include "platform/webengine/webenginepage.h"

#include "platform/webengine/pagedialogs.h"
#include "platform/webengine/pagescripts.h"

#include <QCoreApplication>

WebEnginePage::WebEnginePage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{}

bool WebEnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // With no filter every navigation is accepted; browserNavigation is raised only for accepted,
    // typed, main-frame ones.
    const bool accepted = m_navigation ? m_navigation(url, type, isMainFrame) : true;
    if (accepted && isMainFrame && type == NavigationTypeTyped)
        Q_EMIT browserNavigation();
    return accepted;
}

QWebEnginePage *WebEnginePage::createWindow(WebWindowType type)
{
    // With no factory the engine gets null and no new window is made.
    return m_newWindow ? m_newWindow(type) : nullptr;
}

void WebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                             const QString &message, int lineNumber,
                                             const QString &sourceId)
{
    // Status messages are swallowed even when no status handler is set.
    if (const auto status = PageScripts::statusFromConsole(message)) {
        if (m_status)
            m_status(*status);
        return;
    }
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceId);
}

ScriptDialogAnswer WebEnginePage::ask(ScriptDialogKind kind, const QUrl &origin,
                                      const QString &message, const QString &defaultText)
{
    ScriptDialog dialog;
    dialog.kind = kind;
    dialog.origin = origin;
    dialog.message = message;
    dialog.defaultText = defaultText;
    return m_dialog ? m_dialog(dialog) : PageDialogs::safeAnswer(kind);
}

void WebEnginePage::javaScriptAlert(const QUrl &securityOrigin, const QString &msg)
{
    // An alert's answer is not used.
    ask(ScriptDialogKind::Alert, securityOrigin, msg);
}

bool WebEnginePage::javaScriptConfirm(const QUrl &securityOrigin, const QString &msg)
{
    // The engine asks "leave this page?" (a beforeunload handler's question)
    // through the confirm dialog too, with this text of its own.
    static const QString leaveText = QCoreApplication::translate(
        "QWebEnginePage",
        "Are you sure you want to leave this page? Changes that you made may not be saved.");
    // The translation context and text match the engine's own, so an equal message marks the leave
    // question; any other text is an ordinary Confirm.
    const auto kind = msg == leaveText ? ScriptDialogKind::LeavePage : ScriptDialogKind::Confirm;
    return ask(kind, securityOrigin, msg).accepted;
}

bool WebEnginePage::javaScriptPrompt(const QUrl &securityOrigin, const QString &msg,
                                     const QString &defaultValue, QString *result)
{
    const ScriptDialogAnswer answer =
        ask(ScriptDialogKind::Prompt, securityOrigin, msg, defaultValue);
    // The result is written only when accepted; on cancel it stays as the engine passed it.
    if (answer.accepted && result)
        *result = answer.text;
    return answer.accepted;
}
