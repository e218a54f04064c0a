#include "platform/webengine/webenginepage.h"

#include "platform/webengine/pagescripts.h"

WebEnginePage::WebEnginePage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{}

bool WebEnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    return m_navigation ? m_navigation(url, type, isMainFrame) : true;
}

QWebEnginePage *WebEnginePage::createWindow(WebWindowType type)
{
    return m_newWindow ? m_newWindow(type) : nullptr;
}

void WebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                             const QString &message, int lineNumber,
                                             const QString &sourceId)
{
    if (const auto status = PageScripts::statusFromConsole(message)) {
        if (m_status)
            m_status(*status);
        return;
    }
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceId);
}
