#pragma once
// A menu's run of entries that stand for stored or found items: element 0 is
// a template, hidden once real entries exist; a rebuild removes elements 1
// and up and appends one entry per item at the end of the menu. A click on
// element n raises clicked(n). The items are files' names: a "&" in them is
// shown, not taken as an access key.

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

class MenuItemArray : public QObject
{
    Q_OBJECT
public:
    // Appends the template (named `name`, captioned `templateCaption`) to the menu.
    MenuItemArray(QMenu *menu, const QString &name, const QString &templateCaption);

    void rebuild(const QStringList &captions);
    // Elements, the template included.
    int count() const { return static_cast<int>(m_elements.size()); }
    QAction *element(int index) const { return m_elements.value(index); }
    // The caption an element was made with (its shown text has "&" doubled).
    QString caption(int index) const;

Q_SIGNALS:
    void clicked(int index);

private:
    QMenu *m_menu;
    QString m_name;
    QList<QAction *> m_elements;
};
