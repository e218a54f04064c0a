#pragma once
// How the standard toolbar shows its buttons, read from the stored "Type"
// (0 captions below the icons, 1 right of them, anything else - an
// unreadable value too - no captions) and "Color" (1 coloured icons,
// anything else grey icons that turn coloured under the mouse).

#include "brivane/settings/settingsstore.h"

struct ToolbarStyle
{
    bool showCaptions = true;
    bool captionsRight = false;
    bool colourIcons = false;

    static ToolbarStyle fromSettings(NumberRead type, NumberRead color);
    // The customisation dialog's text mode: 0 below, 1 right, 2 none.
    static ToolbarStyle fromTextMode(int mode, bool colourIcons);
    int textMode() const { return !showCaptions ? 2 : captionsRight ? 1 : 0; }

    bool operator==(const ToolbarStyle &) const = default;
};
