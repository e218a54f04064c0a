#include "platform/webengine/viewloadstate.h"

void ViewLoadState::requested(bool realAddress)
{
    if (documentBegun())
        m_phase = realAddress ? Phase::NextRequested : Phase::Document;
    else
        m_phase = realAddress ? Phase::FirstRequested : Phase::Empty;
}

void ViewLoadState::stopped()
{
    if (m_phase == Phase::FirstRequested)
        m_phase = Phase::Empty;
    else if (m_phase == Phase::NextRequested)
        m_phase = Phase::Document;
}

void ViewLoadState::loadStarted()
{
    // The page's title arrives while it loads: the document exists from here.
    m_phase = Phase::Document;
    m_rendererDead = false;
}

void ViewLoadState::loadFinished()
{
    m_phase = Phase::Document;
}

void ViewLoadState::rendererDied()
{
    stopped();
    m_rendererDead = true;
}

void ViewLoadState::adoptedAsPopup()
{
    m_phase = Phase::Empty;
    m_rendererDead = false;
    m_popupGate.emplace();
}

void ViewLoadState::navigationAccepted(const QUrl &url)
{
    if (m_popupGate)
        m_popupGate->navigationStarted(url);
}

bool ViewLoadState::popupLoadChanged(const QUrl &url, bool committed)
{
    if (!popupWaiting())
        return false;
    return m_popupGate->loadEnded(url, committed);
}

bool ViewLoadState::busy(bool engineLoading, bool blankRequested) const
{
    // The engine reports 100% progress well before the load has finished:
    // busy follows the loading state, from the request until the end.
    // Blanking a view is instant to its callers: a blank view is idle, so
    // the next address may reuse it.
    if (requestPending())
        return true;
    return !blankRequested && engineLoading;
}

bool ViewLoadState::hasDocument(bool showsBlank) const
{
    return documentBegun() && !showsBlank;
}

bool ViewLoadState::requestPending() const
{
    return m_phase == Phase::FirstRequested || m_phase == Phase::NextRequested;
}

bool ViewLoadState::documentBegun() const
{
    return m_phase == Phase::Document || m_phase == Phase::NextRequested;
}
