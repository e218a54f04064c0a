#pragma once
// Assistive technology sees the floating drop box `frmQuick` as a window named
// by its title, whose default action opens the box's menu (every command of
// the box is there) at the box's top-left corner.

#include <QString>

class QAccessibleInterface;
class QObject;

// For QAccessible::installFactory: an interface for a DropBoxWindow, else null.
QAccessibleInterface *createDropBoxAccessible(const QString &className, QObject *object);
