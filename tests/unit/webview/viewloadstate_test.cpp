#include "platform/webengine/viewloadstate.h"

#include "tests/support/qtprinters.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using Phase = ViewLoadState::Phase;

constexpr std::array kPhases = {Phase::Empty, Phase::FirstRequested, Phase::Document,
                                Phase::NextRequested};

const char *name(Phase phase)
{
    switch (phase) {
    case Phase::Empty:
        return "Empty";
    case Phase::FirstRequested:
        return "FirstRequested";
    case Phase::Document:
        return "Document";
    case Phase::NextRequested:
        return "NextRequested";
    }
    return "?";
}

// A state in the given phase, reached the way a view gets there.
ViewLoadState stateIn(Phase phase)
{
    ViewLoadState state;
    if (phase == Phase::Document || phase == Phase::NextRequested)
        state.loadStarted();
    if (phase == Phase::FirstRequested || phase == Phase::NextRequested)
        state.requested(true);
    EXPECT_EQ(state.phase(), phase) << name(phase);
    return state;
}

const QUrl kBlank(QStringLiteral("about:blank"));
const QUrl kPage(QStringLiteral("http://127.0.0.1/page.html"));

TEST(ViewLoadState, EachEventFromEachPhase)
{
    struct Case
    {
        const char *event;
        std::function<void(ViewLoadState &)> apply;
        // Expected phase after the event, from Empty, FirstRequested,
        // Document, NextRequested.
        std::array<Phase, 4> after;
    };
    const Case cases[] = {
        {"request a real address",
         [](ViewLoadState &s) { s.requested(true); },
         {Phase::FirstRequested, Phase::FirstRequested, Phase::NextRequested,
          Phase::NextRequested}},
        {"request the blank page",
         [](ViewLoadState &s) { s.requested(false); },
         {Phase::Empty, Phase::Empty, Phase::Document, Phase::Document}},
        {"stop",
         [](ViewLoadState &s) { s.stopped(); },
         {Phase::Empty, Phase::Empty, Phase::Document, Phase::Document}},
        {"load started",
         [](ViewLoadState &s) { s.loadStarted(); },
         {Phase::Document, Phase::Document, Phase::Document, Phase::Document}},
        {"load finished",
         [](ViewLoadState &s) { s.loadFinished(); },
         {Phase::Document, Phase::Document, Phase::Document, Phase::Document}},
        {"renderer died",
         [](ViewLoadState &s) { s.rendererDied(); },
         {Phase::Empty, Phase::Empty, Phase::Document, Phase::Document}},
        {"adopted as pop-up",
         [](ViewLoadState &s) { s.adoptedAsPopup(); },
         {Phase::Empty, Phase::Empty, Phase::Empty, Phase::Empty}},
    };
    for (const Case &c : cases) {
        for (std::size_t i = 0; i < kPhases.size(); ++i) {
            ViewLoadState state = stateIn(kPhases[i]);
            c.apply(state);
            EXPECT_EQ(state.phase(), c.after[i]) << c.event << " from " << name(kPhases[i]);
        }
    }
}

TEST(ViewLoadState, BusyAndDocumentInEachPhase)
{
    struct Case
    {
        Phase phase;
        bool engineLoading, blankRequested;
        bool busy;
    };
    const Case cases[] = {
        // Asked for, not yet begun: the engine says it is idle, the view is not.
        {Phase::FirstRequested, false, false, true},
        {Phase::NextRequested, false, false, true},
        {Phase::NextRequested, false, true, true},
        // Otherwise the engine's loading flag decides...
        {Phase::Document, true, false, true},
        {Phase::Document, false, false, false},
        {Phase::Empty, true, false, true},
        // ...except that loading the blank page is idle.
        {Phase::Document, true, true, false},
        {Phase::Empty, true, true, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stateIn(c.phase).busy(c.engineLoading, c.blankRequested), c.busy)
            << name(c.phase) << " loading " << c.engineLoading << " blank " << c.blankRequested;

    for (Phase phase : kPhases) {
        const ViewLoadState state = stateIn(phase);
        // A document exists once a load began, and the next request keeps it
        // until its own load begins; the blank page is never a document.
        const bool begun = phase == Phase::Document || phase == Phase::NextRequested;
        EXPECT_EQ(state.hasDocument(false), begun) << name(phase);
        EXPECT_FALSE(state.hasDocument(true)) << name(phase);
    }
}

TEST(ViewLoadState, RendererDeadUntilTheNextLoadBeginsOrTheViewIsAdopted)
{
    ViewLoadState state = stateIn(Phase::NextRequested);
    EXPECT_FALSE(state.rendererDead());
    state.rendererDied();
    EXPECT_TRUE(state.rendererDead());
    EXPECT_FALSE(state.busy(false, false)) << "the request died with the renderer";
    state.loadFinished();
    EXPECT_TRUE(state.rendererDead()) << "the end of a load does not revive it";
    state.loadStarted();
    EXPECT_FALSE(state.rendererDead());

    state.rendererDied();
    state.adoptedAsPopup();
    EXPECT_FALSE(state.rendererDead());
}

TEST(ViewLoadState, PopupWaitsForACommittedDocumentFromARealAddress)
{
    ViewLoadState state = stateIn(Phase::Document);
    EXPECT_FALSE(state.isPopup());
    EXPECT_FALSE(state.popupWaiting());
    // A real navigation before adoption belongs to what the page held before.
    state.navigationAccepted(kPage);
    EXPECT_FALSE(state.popupLoadChanged(kPage, true)) << "not a pop-up";

    state.adoptedAsPopup();
    EXPECT_TRUE(state.isPopup());
    EXPECT_TRUE(state.popupWaiting());
    EXPECT_FALSE(state.hasDocument(false)) << "what the page held is gone";
    EXPECT_FALSE(state.popupLoadChanged(kPage, true)) << "no navigation since adoption";

    // The blank page a script fills never opens it.
    state.navigationAccepted(kBlank);
    EXPECT_FALSE(state.popupLoadChanged(kBlank, true));
    state.navigationAccepted(kPage);
    EXPECT_FALSE(state.popupLoadChanged(kPage, false)) << "begun, nothing committed";
    EXPECT_TRUE(state.popupWaiting());
    EXPECT_TRUE(state.popupLoadChanged(kPage, true));
    EXPECT_FALSE(state.popupWaiting());
    EXPECT_FALSE(state.popupLoadChanged(kPage, true)) << "shown once";
    EXPECT_TRUE(state.isPopup());
}

} // namespace
