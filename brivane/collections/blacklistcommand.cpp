/*
 * The command refuses blank addresses, asks for confirmation, then adds the address to the
 * in-memory list, rewrites the stored list and closes the tab, in that order. The store receives
 * the whole sorted list, so the stored order follows the in-memory one.
 */
#include "brivane/collections/blacklistcommand.h"

#include "brivane/collections/blacklist.h"
#include "brivane/collections/blackliststore.h"

namespace {

const QString kBlankPage = QStringLiteral("about:blank");
constexpr qsizetype kShownAddressLength = 30;

} // namespace

BlacklistCommand::BlacklistCommand(Blacklist &shitList, BlacklistStore &store,
                                   BlacklistPrompts prompts, LanguageLookup lookup,
                                   std::function<void()> closeTab)
    : m_shitList(shitList), m_store(store), m_prompts(std::move(prompts)),
      m_lookup(std::move(lookup)), m_closeTab(std::move(closeTab))
{}

QString BlacklistCommand::LangText(const QString &text) const
{
    // Without a lookup, the English text is shown as it is.
    return m_lookup ? m_lookup(text) : text;
}

QString BlacklistCommand::questionText(const QString &address, const QString &title) const
{
    return LangText(QStringLiteral("Add")) + title + QLatin1Char(' ') +
           address.left(kShownAddressLength) + LangText(QStringLiteral("to Blacklist")) +
           QLatin1Char('\n') + LangText(QStringLiteral("Are you sure?"));
}

bool BlacklistCommand::AddPageToBlacklist(const QString &address, const QString &title)
{
    if (address == kBlankPage || address.isEmpty()) {
        m_prompts.showWarning(LangText(QStringLiteral("Can't add blank page to Blacklist")));
        return false;
    }
    // A No answer, or a missing question function, leaves the list, the store and the tab
    // untouched.
    if (!m_prompts.question(questionText(address, title)))
        return false;
    m_shitList.add(address);
    // The whole list is written, not only the new pattern, because sorted insertion can move later
    // entries to new "URL" positions.
    m_store.writePatterns(m_shitList.entries());
    if (m_closeTab)
        m_closeTab();
    return true;
}
