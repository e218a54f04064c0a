#include "brivane/desktop/desktopiconcaptions.h"

#include "platform/desktopwindows.h"

// Walks the window chain one level at a time and returns false at the first window not found, so
// clearTextBackground is only ever called on the icon list itself.
bool MakeDesktopTextTransparent(DesktopWindows &desktop)
{
    const auto shell = desktop.topLevelTitled(QStringLiteral("Program Manager"));
    if (!shell)
        return false;
    const auto view = desktop.childOfClass(*shell, QStringLiteral("SHELLDLL_DefView"));
    if (!view)
        return false;
    const auto icons = desktop.childOfClass(*view, QStringLiteral("SysListView32"));
    if (!icons)
        return false;
    desktop.clearTextBackground(*icons);
    return true;
}
