#pragma once
// Builds the menu bar and the pop-up menus of the main window from the
// command table. Every menu and action carries its entry's object name so the
// translation walk and the tests find it.

#include <QHash>
#include <QString>

class CommandTarget;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MenuBuilder
{
public:
    // Fills `bar` and creates the hidden pop-up menus as children of `owner`.
    static MenuBuilder build(QMenuBar *bar, QWidget *owner, CommandTarget &target);

    QMenu *menu(const QString &objectName) const { return m_menus.value(objectName); }
    QAction *action(const QString &objectName) const { return m_actions.value(objectName); }

private:
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QAction *> m_actions;
};
