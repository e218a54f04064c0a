#pragma once
// Assistive technology sees the side bar frmMain as a pane named "Side Bar"
// holding its pages; the library installs the factory while it is loaded.

#include <QString>

class QAccessibleInterface;
class QObject;

// For QAccessible::installFactory: an interface for the side bar, else null.
QAccessibleInterface *createSideBarAccessible(const QString &className, QObject *object);
