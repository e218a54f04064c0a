#include "brivane/desktop/dropboxaccessible.h"

#include "brivane/desktop/dropboxwindow.h"
#include "common/accessibility/widgetaccessible.h"

#include <QMenu>
#include <QPointer>

QAccessibleInterface *createDropBoxAccessible(const QString &className, QObject *object)
{
    // The factory is asked about every accessible object. Only this class name gets an interface,
    // and the cast below rejects any other object that reports the same name.
    if (className != QLatin1String("DropBoxWindow"))
        return nullptr;
    auto *box = qobject_cast<DropBoxWindow *>(object);
    if (!box)
        return nullptr;
    // The action can run after the box is destroyed; the guard makes it do nothing then.
    const QPointer<DropBoxWindow> guarded(box);
    return new WidgetAccessible(
        box, QAccessible::Window, box->windowTitle(),
        [guarded] {
            if (guarded && guarded->menu())
                guarded->menu()->popup(guarded->mapToGlobal(QPoint(0, 0)));
        },
        QAccessibleActionInterface::showMenuAction());
}
