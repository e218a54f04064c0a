/*
 * Maps the stored Type and Color numbers, or the dialog's text mode, onto one ToolbarStyle.
 */
#include "brivane/window/toolbar/toolbarstyle.h"

ToolbarStyle ToolbarStyle::fromSettings(NumberRead type, NumberRead color)
{
    return fromTextMode(type.is(0) ? 0 : type.is(1) ? 1 : 2, color.is(1));
}

ToolbarStyle ToolbarStyle::fromTextMode(int mode, bool colourIcons)
{
    return {mode == 0 || mode == 1, mode == 1, colourIcons};
}
