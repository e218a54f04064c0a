/*
 * Keeps a template action plus one action per caption in a menu, and turns each click into
 * clicked(n).
 */
#include "brivane/commands/menuitemarray.h"

#include "brivane/commands/menutext.h"

#include <QAction>
#include <QMenu>

MenuItemArray::MenuItemArray(QMenu *menu, const QString &name, const QString &templateCaption)
    : QObject(menu), m_menu(menu), m_name(name)
{
    QAction *first = m_menu->addAction(templateCaption);
    first->setObjectName(m_name);
    // The template is hidden here and again after every rebuild.
    first->setVisible(false);
    m_elements.append(first);
}

void MenuItemArray::rebuild(const QStringList &captions)
{
    // Element 0 is kept; every other element is taken off the menu and deleted, which also drops
    // its click connection.
    for (qsizetype i = 1; i < m_elements.size(); ++i) {
        m_menu->removeAction(m_elements.at(i));
        delete m_elements.at(i);
    }
    m_elements.resize(1);
    for (const QString &text : captions) {
        // The index is the element's position in the list, so the first caption gets 1.
        const auto index = static_cast<int>(m_elements.size());
        QAction *entry = m_menu->addAction(MenuText::literal(text));
        // caption() reads the unescaped text back from here.
        entry->setData(text);
        entry->setObjectName(m_name);
        connect(entry, &QAction::triggered, this, [this, index] { Q_EMIT clicked(index); });
        m_elements.append(entry);
    }
    m_elements.first()->setVisible(false);
}

QString MenuItemArray::caption(int index) const
{
    // value() gives nullptr for an index out of range, and the template has no data, so both cases
    // give an empty string.
    const QAction *entry = m_elements.value(index);
    return entry ? entry->data().toString() : QString();
}
