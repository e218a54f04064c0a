#pragma once
// Desktop icon captions drawn straight on the wallpaper: the desktop's icon
// list is the list view (class "SysListView32") inside the shell's view
// ("SHELLDLL_DefView") of the top-level window "Program Manager"; its caption
// background is set to none. Where a window of that chain is missing (every
// Linux desktop draws its icons itself) nothing is sent and nothing changes.
// Nothing ever sets the colour back.

class DesktopWindows;

// True when the icon list was found and told.
bool MakeDesktopTextTransparent(DesktopWindows &desktop);
