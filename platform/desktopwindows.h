#pragma once
// Other programs' windows on the desktop, found by title and by class, and
// what the program does to such a window: brings it to the front, or makes a
// list view's caption background "none" (no colour), repainted at once.

#include <QString>

#include <memory>
#include <optional>

class DesktopWindows
{
public:
    using Handle = quintptr;

    virtual ~DesktopWindows() = default;
    virtual std::optional<Handle> topLevelTitled(const QString &title) = 0;
    // The first top-level window whose title begins with the text.
    virtual std::optional<Handle> topLevelTitleStartingWith(const QString &prefix) = 0;
    virtual std::optional<Handle> childOfClass(Handle parent, const QString &className) = 0;
    virtual void clearTextBackground(Handle listView) = 0;
    // Brings the window to the front, through the window manager where one runs.
    virtual void raise(Handle window) = 0;
};

// This machine's desktop.
std::unique_ptr<DesktopWindows> systemDesktopWindows();
