/*
 * An accessibility factory: only for class name "CloseBar" and an object that really is a CloseBar
 * does it return a tool-bar interface named "Close Bar"; anything else gets null.
 */
#include "brivane/window/layout/closebaraccessible.h"

#include "brivane/window/layout/closebar.h"
#include "common/accessibility/widgetaccessible.h"

QAccessibleInterface *createCloseBarAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("CloseBar"))
        if (auto *bar = qobject_cast<CloseBar *>(object))
            return new WidgetAccessible(bar, QAccessible::ToolBar, QStringLiteral("Close Bar"));
    return nullptr;
}
