/*
 * Returns the "Side Bar" pane interface only for a FrmMain object; any other class name or object
 * gets null.
 */
#include "tavlo/sidebaraccessible.h"

#include "common/accessibility/widgetaccessible.h"
#include "tavlo/frmmain.h"

QAccessibleInterface *createSideBarAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("FrmMain"))
        if (auto *sideBar = qobject_cast<FrmMain *>(object))
            return new WidgetAccessible(sideBar, QAccessible::Pane, QStringLiteral("Side Bar"));
    return nullptr;
}
