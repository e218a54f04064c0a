/*
 * Turns the command table into Qt menus and actions in a single pass, keeping lookup tables by
 * object name and by handler. A row finds its parent only among menus already created, so the
 * table must list each menu before its entries. Each action's triggered signal runs its handler
 * through Dispatch on the CommandTarget or the TabCommands object passed to build. Both objects
 * must outlive the actions.
 */
#include "brivane/commands/menubuilder.h"

#include "brivane/commands/commandtable.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {
// Runs an entry's handler on the object that implements it.
struct Dispatch
{
    CommandTarget &window;
    TabCommands &tabs;
    // An entry with no handler does nothing when triggered.
    void operator()(std::monostate) const {}
    void operator()(WindowHandler handler) const { (window.*handler)(); }
    void operator()(TabHandler handler) const { (tabs.*handler)(); }
    // The entry's stored index is passed to the window's member, so one member can serve a run of
    // entries.
    void operator()(IndexedHandler handler) const { (window.*handler.run)(handler.index); }
};
} // namespace

MenuBuilder MenuBuilder::build(QMenuBar *bar, QWidget *owner, CommandTarget &window,
                               TabCommands &tabs)
{
    MenuBuilder result;
    for (const CommandEntry &entry : commandTable()) {
        const QString name = QString::fromLatin1(entry.objectName);
        const QString parentName = QString::fromLatin1(entry.parent);
        // Null when the row has no parent or when its parent is not a menu created earlier in the
        // table.
        QMenu *parent = result.m_menus.value(parentName);
        const QString text = QString::fromUtf8(entry.text);

        switch (entry.kind) {
        case CommandEntry::Kind::Menu: {
            // A hidden top-level menu is not put on the bar: it becomes a menu owned by `owner`,
            // reachable only through menu().
            QMenu *created = nullptr;
            if (parent) {
                created = parent->addMenu(text);
                // A hidden submenu is still created and registered, so its entries can be built
                // and found; only its entry in the parent is hidden.
                created->menuAction()->setVisible(!entry.hidden);
            } else if (entry.hidden)
                created = new QMenu(text, owner);
            else
                created = bar->addMenu(text);
            created->setObjectName(name);
            // A later row with the same object name replaces this one in the lookup, though both
            // menus stay built.
            result.m_menus.insert(name, created);
            break;
        }
        case CommandEntry::Kind::Separator:
            // A separator without a known parent is dropped.
            if (parent)
                parent->addSeparator()->setVisible(!entry.hidden);
            break;
        case CommandEntry::Kind::Command: {
            // A command whose named parent does not exist is skipped entirely, with no action and
            // no lookup entry.
            if (!parent && !parentName.isEmpty())
                break;
            // A command without a menu is an entry of the menu bar itself.
            QAction *action = parent ? parent->addAction(text) : bar->addAction(text);
            action->setObjectName(name);
            action->setCheckable(entry.checkable);
            action->setVisible(!entry.hidden);
            // `shortcut` must point to a string; an empty string means no shortcut.
            if (*entry.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            // Shortcuts must work while the pop-up menus are closed too.
            action->setShortcutContext(Qt::WindowShortcut);
            // Only actions that have a shortcut are also added to the owner widget; the others
            // stay reachable through their menus alone.
            if (owner && entry.shortcut[0])
                owner->addAction(action);
            const CommandHandler handler = entry.handler;
            // The handler is copied into the lambda, while window and tabs are captured by
            // reference.
            QObject::connect(action, &QAction::triggered, action, [&window, &tabs, handler] {
                std::visit(Dispatch{window, tabs}, handler);
            });
            result.m_actions.insert(name, action);
            // Kept in table order, so actionFor returns the earliest action for a handler.
            result.m_byHandler.emplace_back(handler, action);
            break;
        }
        }
    }
    return result;
}

QAction *MenuBuilder::actionFor(const CommandHandler &handler) const
{
    // A linear scan comparing whole variants, so a TabHandler never matches a WindowHandler.
    for (const auto &[candidate, action] : m_byHandler)
        if (candidate == handler)
            return action;
    return nullptr;
}
