/*
 * Passes links clicked to non-local addresses to linkChosen and refuses them; local files and all
 * other navigation load in the view.
 */
#include "tavlo/historypage.h"

bool HistoryPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (type == NavigationTypeLinkClicked && !url.isLocalFile()) {
        Q_EMIT linkChosen(url.toString());
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}
