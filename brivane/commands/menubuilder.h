#pragma once
// Builds the menu bar and the pop-up menus of the main window from the
// command table. Every menu and action carries its entry's object name so the
// translation walk and the tests find it.

#include "brivane/commands/commandtable.h"

#include <QHash>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MenuBuilder
{
public:
    // Fills `bar` and creates the hidden pop-up menus as children of `owner`;
    // each command runs on the window or on the tab manager.
    static MenuBuilder build(QMenuBar *bar, QWidget *owner, CommandTarget &window,
                             TabCommands &tabs);

    QMenu *menu(const QString &objectName) const { return m_menus.value(objectName); }
    QAction *action(const QString &objectName) const { return m_actions.value(objectName); }
    // The first entry that runs this handler: its menu entry, where it has one.
    QAction *action(WindowHandler handler) const { return actionFor(handler); }
    QAction *action(TabHandler handler) const { return actionFor(handler); }

private:
    QAction *actionFor(const CommandHandler &handler) const;

    QHash<QString, QMenu *> m_menus;
    QHash<QString, QAction *> m_actions;
    std::vector<std::pair<CommandHandler, QAction *>> m_byHandler;
};
