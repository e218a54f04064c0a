#pragma once
// "Add to &Blacklist": puts the current page's full address into the
// blacklist, as it stands (a "#" or "?" in it keeps its pattern meaning), and
// closes the page's tab. The user confirms first; a blank page, and a page
// without any address, are refused with a warning, so an empty pattern never
// reaches the store (stored first, it would hide every pattern after it at
// the next start).

#include "brivane/collections/blacklistprompts.h"

#include <QString>

#include <functional>

class Blacklist;
class BlacklistStore;

class BlacklistCommand
{
public:
    // The active language's text for an English one.
    using LanguageLookup = std::function<QString(const QString &text)>;

    BlacklistCommand(Blacklist &shitList, BlacklistStore &store, BlacklistPrompts prompts,
                     LanguageLookup lookup, std::function<void()> closeTab);

    // `address` and `title` are the current page's address and document
    // title. Returns whether the address was added (and the tab closed).
    bool AddPageToBlacklist(const QString &address, const QString &title);

    // The confirmation text: "Add", the title, a blank, the first 30
    // characters of the address, "to Blacklist", a line feed, "Are you sure?",
    // each fixed part in the active language and nothing else between them.
    QString questionText(const QString &address, const QString &title) const;

private:
    QString LangText(const QString &text) const;

    Blacklist &m_shitList;
    BlacklistStore &m_store;
    BlacklistPrompts m_prompts;
    LanguageLookup m_lookup;
    std::function<void()> m_closeTab;
};
