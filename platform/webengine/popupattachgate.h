#pragma once
// Decides when the page of a pop-up may be put into a widget.
//
// Qt WebEngine 6.4 takes the whole program down (SIGSEGV inside the engine)
// when a pop-up is shown whose initial blank document was filled by script -
// window.open('') followed by document.write, or window.open("javascript:...")
// - even if the widget is attached only later. A page that has committed a
// navigation of its own is safe. So a pop-up's page stays without a widget
// until it has started a main-frame navigation to a real address and a
// document from such an address was committed (a loaded page or an error
// page). A script that only rewrites the address (history.pushState) commits
// nothing and does not open the gate.

#include <QUrl>

class PopupAttachGate
{
public:
    // A main-frame navigation of the page was allowed to start.
    void navigationStarted(const QUrl &url);
    // A main-frame load ended. committed: a document (page or error page)
    // replaced the previous one. Returns whether the page may be shown now.
    bool loadEnded(const QUrl &url, bool committed);

    bool isOpen() const { return m_open; }

    // Addresses that load a document of their own: not about: (the blank
    // page a script can fill) and not javascript:.
    static bool isRealAddress(const QUrl &url);

private:
    bool m_realNavigationStarted = false;
    bool m_open = false;
};
