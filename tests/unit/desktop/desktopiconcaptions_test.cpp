// The desktop icon captions: the message goes to the icon list only when the
// whole chain of windows is found.

#include "brivane/desktop/desktopiconcaptions.h"
#include "platform/desktopwindows.h"

#include <QHash>
#include <QList>

#include <gtest/gtest.h>

namespace {

// Answers window lookups from two tables the test fills, and logs every list view it is asked to
// clear.
class FakeDesktop : public DesktopWindows
{
public:
    QHash<QString, Handle> topLevels;
    QHash<QPair<Handle, QString>, Handle> children;
    QList<Handle> cleared;

    std::optional<Handle> topLevelTitled(const QString &title) override
    {
        return topLevels.contains(title) ? std::optional(topLevels.value(title)) : std::nullopt;
    }
    // A child is found only under the exact parent handle it was inserted with.
    std::optional<Handle> childOfClass(Handle parent, const QString &className) override
    {
        const auto key = qMakePair(parent, className);
        return children.contains(key) ? std::optional(children.value(key)) : std::nullopt;
    }
    // Never finds a window, so no test here goes down this lookup.
    std::optional<Handle> topLevelTitleStartingWith(const QString &) override
    {
        return std::nullopt;
    }
    void clearTextBackground(Handle listView) override { cleared << listView; }
    void raise(Handle) override {}
};

TEST(DesktopIconCaptions, TheWholeChainGetsTheMessage)
{
    FakeDesktop desktop;
    desktop.topLevels.insert(QStringLiteral("Program Manager"), 10);
    // Handles 10, 20 and 30 form the chain: the top-level window, then its view child, then the
    // list view.
    desktop.children.insert({10, QStringLiteral("SHELLDLL_DefView")}, 20);
    desktop.children.insert({20, QStringLiteral("SysListView32")}, 30);
    EXPECT_TRUE(MakeDesktopTextTransparent(desktop));
    // Only the list view at the end of the chain is cleared.
    EXPECT_EQ(desktop.cleared, QList<DesktopWindows::Handle>({30}));
}

TEST(DesktopIconCaptions, AMissingLinkSendsNothing)
{
    // Each pass breaks one link: pass 0 drops the top-level window, pass 1 drops its view child,
    // and pass 2 moves the list view under handle 99.
    for (int missing = 0; missing < 3; ++missing) {
        FakeDesktop desktop;
        if (missing != 0)
            desktop.topLevels.insert(QStringLiteral("Program Manager"), 10);
        if (missing != 1)
            desktop.children.insert({10, QStringLiteral("SHELLDLL_DefView")}, 20);
        // The list view under another parent does not count.
        desktop.children.insert({missing == 2 ? 99u : 20u, QStringLiteral("SysListView32")}, 30);
        // A broken chain must return false and clear nothing.
        EXPECT_FALSE(MakeDesktopTextTransparent(desktop)) << "missing link " << missing;
        EXPECT_TRUE(desktop.cleared.isEmpty()) << "missing link " << missing;
    }
}

} // namespace
