/*
 * Makes a menu scroll when its entries would reach past the screen's width, by giving it a proxy
 * style that reports menus as scrollable. Otherwise the menu keeps the application style and its
 * column layout.
 */
#include "brivane/window/favorites/tallmenu.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>

namespace {

class ScrollingMenuStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

const char *const kScrollStyle = "tallMenuScrollStyle";

} // namespace

namespace TallMenu {

bool scrolls(const QMenu *menu)
{
    return menu->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, menu) != 0;
}

void fitToScreen(QMenu *menu)
{
    // Measured in columns, the toolkit's own layout for the screen.
    menu->setStyle(nullptr);
    const QScreen *screen = menu->screen();
    if (!screen || menu->actions().isEmpty())
        return;
    int right = 0;
    for (QAction *entry : menu->actions())
        if (entry->isVisible())
            right = std::max(right, menu->actionGeometry(entry).right());
    // A menu that already scrolls, or whose rightmost entry ends inside the available width, is
    // left as it is.
    if (scrolls(menu) || right < screen->availableGeometry().width())
        return;
    auto *style = menu->findChild<QProxyStyle *>(QLatin1String(kScrollStyle));
    if (!style) {
        style = new ScrollingMenuStyle;
        style->setObjectName(QLatin1String(kScrollStyle));
        // Parented to the menu, since setStyle does not take ownership; a later fit finds and
        // reuses it by name.
        style->setParent(menu);
    }
    menu->setStyle(style);
}

} // namespace TallMenu
