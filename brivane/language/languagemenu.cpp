/*
 * Fills a menu with one checkable action for each catalog entry and keeps the actions so that
 * check can mark the current language.
 */
#include "brivane/language/languagemenu.h"

#include "brivane/language/languagecatalog.h"
#include "brivane/language/windowtranslator.h"

#include <QAction>
#include <QMenu>

void LanguageMenu::fill(QMenu *menu, const LanguageCatalog &catalog, Clicked clicked)
{
    m_entries.clear();
    m_menu = menu;
    // A null menu leaves no entries, so check then does nothing.
    if (!menu)
        return;
    menu->clear();
    for (int i = 0; i < catalog.size(); ++i) {
        const LanguageEntry &language = catalog.at(i);
        QAction *entry = menu->addAction(language.caption);
        entry->setObjectName(QStringLiteral("Language%1").arg(i));
        entry->setData(language.path);
        entry->setCheckable(true);
        // Its own name, whichever language the window speaks.
        entry->setProperty(WindowTranslator::kKeepsText, true);
        // i is captured by value, so each action reports its own catalog index. Using the action
        // as context ends the connection along with it.
        QObject::connect(entry, &QAction::triggered, entry, [clicked, i] {
            if (clicked)
                clicked(i);
        });
        m_entries.append(entry);
    }
}

void LanguageMenu::check(int index)
{
    if (!m_menu)
        return;
    // An index outside the list unchecks every entry.
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries.at(i)->setChecked(i == index);
}
