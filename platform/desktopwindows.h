#pragma once
// Other programs' windows on the desktop, found by title and by class, and
// the one message the program sends such a window: a list view's caption
// background made "none" (no colour), repainted at once.

#include <QString>

#include <memory>
#include <optional>

class DesktopWindows
{
public:
    using Handle = quintptr;

    virtual ~DesktopWindows() = default;
    virtual std::optional<Handle> topLevelTitled(const QString &title) = 0;
    virtual std::optional<Handle> childOfClass(Handle parent, const QString &className) = 0;
    virtual void clearTextBackground(Handle listView) = 0;
};

// This machine's desktop.
std::unique_ptr<DesktopWindows> systemDesktopWindows();
