#pragma once
// The entries of the "&Language" submenu: one checkable entry per language
// of a catalog, entry 0 "English" first, each named "Language" followed by its
// index and holding its file's full path as data, its caption never
// translated. Exactly one entry is
// checked, the one the owner says; a click is reported by index and the check
// marks are left for the owner to set (a click does not decide on its own
// which language is active).

#include <QList>
#include <QPointer>

#include <functional>

class LanguageCatalog;
class QAction;
class QMenu;

class LanguageMenu
{
public:
    using Clicked = std::function<void(int index)>;

    // Replaces every entry of `menu` by the catalog's entries.
    void fill(QMenu *menu, const LanguageCatalog &catalog, Clicked clicked);

    // Checks entry `index` and unchecks the others; -1 unchecks all.
    void check(int index);

    const QList<QAction *> &entries() const { return m_entries; }

private:
    QPointer<QMenu> m_menu;
    QList<QAction *> m_entries;
};
