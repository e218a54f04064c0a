#pragma once
// Assistive technology sees the close-bar area `QickFram` as a tool bar named
// "Close Bar" holding its two buttons and its picture.

#include <QString>

class QAccessibleInterface;
class QObject;

// For QAccessible::installFactory: an interface for a CloseBar, else null.
QAccessibleInterface *createCloseBarAccessible(const QString &className, QObject *object);
