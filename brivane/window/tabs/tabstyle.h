#pragma once
// How the tab strip looks and where it stands. The numbers of TabStyle are the
// stored "TabStyle" values.

enum class TabStyle {
    Tabs = 1,
    Buttons = 2,
    FlatButtons = 3,
};

// Below the pages the strip always shows plain tabs, whatever its style.
enum class TabPlacement {
    Top,
    Bottom,
};
