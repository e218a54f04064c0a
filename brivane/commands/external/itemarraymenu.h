#pragma once
// A run of menu entries filled from a stored list: entry 0 is the template
// "(Empty)", disabled, and hidden once real entries exist (or always, for
// menus whose template is never shown); entries 1 and up are one per item,
// named after the array with their index ("ExeTools3"), and a caption "-"
// makes a separator line there. Filling again replaces entries 1 and up in
// place, so the run keeps its position among the menu's other entries.

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

class ItemArrayMenu
{
public:
    enum class Template { HiddenWhenFilled, AlwaysHidden };
    // Whether a "&" of a caption marks the entry's access key (captions the
    // user wrote) or is shown as it is (names taken from elsewhere).
    enum class Ampersands { AccessKeys, Shown };
    using Clicked = std::function<void(int index)>;

    // Appends the template entry to `menu`.
    ItemArrayMenu(QMenu *menu, QString arrayName, Template shown = Template::HiddenWhenFilled,
                  Ampersands ampersands = Ampersands::AccessKeys);

    void fill(const QStringList &captions, const Clicked &clicked);

    // Entry 0 is the template.
    const QList<QAction *> &entries() const { return m_entries; }
    // The caption an entry was filled with (its shown text may be translated
    // or escaped); empty for the template and for indexes out of the run.
    QString caption(int index) const;

private:
    QPointer<QMenu> m_menu;
    QString m_name;
    Template m_shown;
    Ampersands m_ampersands;
    QList<QAction *> m_entries;
};
