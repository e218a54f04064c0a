/*
 * Keeps a run of entries built at run time inside a QMenu, after a disabled "(Empty)" placeholder
 * named arrayName0, and replaces the whole run on each fill. Each entry is named arrayName plus
 * its position, keeps its raw caption as data, and passes its position to the click callback.
 */
#include "brivane/commands/external/itemarraymenu.h"

#include "brivane/commands/menutext.h"

#include <QAction>
#include <QMenu>

ItemArrayMenu::ItemArrayMenu(QMenu *menu, QString arrayName, Template shown, Ampersands ampersands)
    : m_menu(menu), m_name(std::move(arrayName)), m_shown(shown), m_ampersands(ampersands)
{
    if (!m_menu)
        return;
    QAction *empty = m_menu->addAction(QStringLiteral("(Empty)"));
    empty->setObjectName(m_name + QLatin1Char('0'));
    empty->setEnabled(false);
    // The placeholder shows only with the HiddenWhenFilled template, and fill hides it again once
    // captions arrive.
    empty->setVisible(m_shown == Template::HiddenWhenFilled);
    m_entries = {empty};
}

void ItemArrayMenu::fill(const QStringList &captions, const Clicked &clicked)
{
    if (!m_menu || m_entries.isEmpty())
        return;
    // The entry after the run, so a new run takes the old one's place.
    const QList<QAction *> all = m_menu->actions();
    // The position after the run is found before the old entries are deleted, since their
    // positions are lost with them. If nothing follows the run, insertAction with null appends at
    // the menu's end.
    const qsizetype last = all.indexOf(m_entries.last());
    QAction *after = last >= 0 && last + 1 < all.size() ? all.at(last + 1) : nullptr;

    for (qsizetype i = 1; i < m_entries.size(); ++i)
        delete m_entries.at(i);
    m_entries.resize(1);

    for (const QString &caption : captions) {
        // Counting starts at 1 because slot 0 holds the placeholder, so the first caption gets
        // index 1 and name arrayName1.
        const int index = static_cast<int>(m_entries.size());
        auto *entry = new QAction(
            m_ampersands == Ampersands::Shown ? MenuText::literal(caption) : caption, m_menu);
        entry->setData(caption);
        entry->setObjectName(m_name + QString::number(index));
        // A "-" caption becomes a separator with no click connection, yet it still uses up an
        // index.
        if (caption == QLatin1String("-"))
            entry->setSeparator(true);
        else
            QObject::connect(entry, &QAction::triggered, entry, [clicked, index] {
                if (clicked)
                    clicked(index);
            });
        m_menu->insertAction(after, entry);
        m_entries.append(entry);
    }
    m_entries.first()->setVisible(m_shown == Template::HiddenWhenFilled && captions.isEmpty());
}

QString ItemArrayMenu::caption(int index) const
{
    // Index 0, the placeholder, or any index past the run returns an empty string.
    if (index < 1 || index >= m_entries.size() || !m_entries.at(index))
        return {};
    return m_entries.at(index)->data().toString();
}
