#pragma once
// Where the page of one view stands in loading, as one value that "busy",
// "has a document", the renderer panel and pop-up adoption all read.
//
// The engine cannot say all of it by itself: between an address being asked
// for and the engine starting its load, the page reports neither loading nor
// the new address, yet the view is busy; and a page that has never begun a
// load (or was just handed over as a pop-up) holds no document even though
// it shows an address. What the engine does know (whether it is loading,
// which address it shows) comes in as arguments, so the rules here run
// without an engine.

#include "platform/webengine/popupattachgate.h"

#include <QUrl>

#include <optional>

class ViewLoadState
{
public:
    enum class Phase {
        // No load has begun since the page was made or adopted as a pop-up.
        Empty,
        // A real address was asked for; the engine has not begun any load yet.
        FirstRequested,
        // A load has begun: the page holds a document (it may be the blank page).
        Document,
        // The page holds a document and another real address was asked for.
        NextRequested,
    };

    Phase phase() const { return m_phase; }
    bool rendererDead() const { return m_rendererDead; }
    // The view holds a window that a page opened; stays so for good.
    bool isPopup() const { return m_popupGate.has_value(); }

    // The view was asked to load an address; the blank page is not a real
    // one (blanking is instant to callers and leaves the view idle).
    void requested(bool realAddress);
    // The view was told to stop: a request the engine has not begun is dropped.
    void stopped();
    void loadStarted();
    void loadFinished();
    // The renderer ended abnormally: the page cannot run anything until the
    // next load begins.
    void rendererDied();
    // The engine puts a new window's contents into this page: whatever it
    // held is gone, and it may not be shown until PopupAttachGate opens.
    void adoptedAsPopup();

    // A main-frame navigation of the page was allowed to start.
    void navigationAccepted(const QUrl &url);
    // A main-frame load changed state. committed: a document (page or error
    // page) replaced the previous one. Returns true once, when a waiting
    // pop-up's page may be put into a widget.
    bool popupLoadChanged(const QUrl &url, bool committed);
    // A pop-up's page that may not be put into a widget yet.
    bool popupWaiting() const { return m_popupGate && !m_popupGate->isOpen(); }

    // engineLoading: the engine's own loading flag. blankRequested: the last
    // address the engine was asked for is the blank page.
    bool busy(bool engineLoading, bool blankRequested) const;
    // showsBlank: the page's address is the blank page.
    bool hasDocument(bool showsBlank) const;

private:
    bool requestPending() const;
    bool documentBegun() const;

    Phase m_phase = Phase::Empty;
    bool m_rendererDead = false;
    // Engaged once the view holds a pop-up.
    std::optional<PopupAttachGate> m_popupGate;
};
