/*
 * Reads the four option lists out of the store and writes them back into a batch. Each list lives
 * in its own subkey as numbered values, a prefix plus an index from 0. Home pages, tool captions
 * and proxies are read through StoredList with kMaxStored as the limit. The start-up list is read
 * here slot by slot, because a slot holds either a program value or a group value. Writing first
 * deletes and recreates all four subkeys in the batch, then writes each list from index 0.
 * moveTarget and proxyEntry are the plain rules the list pages use for Up, Down and Add.
 */
#include "brivane/options/optionslists.h"

#include "brivane/settings/settingsnames.h"
#include "brivane/settings/storedlist.h"

#include <algorithm>

namespace {

const QString kHomePrefix = QStringLiteral("Home");
const QString kToolNamePrefix = QStringLiteral("EXEName");
const QString kToolPathPrefix = QStringLiteral("EXEPath");
const QString kProgramPrefix = QStringLiteral("EXE");
const QString kGroupPrefix = QStringLiteral("NRP");
const QString kProxyPrefix = QStringLiteral("Porxy");

// A start-up value counts only when it is non-empty and is not the store's failure marker; a slot
// with neither kind present ends the list.
bool present(const QString &entry)
{
    return !entry.isEmpty() && entry != kFailureMarker;
}

QString numbered(const QString &prefix, qsizetype index)
{
    return prefix + QString::number(index);
}

// Deleting before creating empties the subkey. Without it, a list that shrank from 5 entries to 3
// would keep Home3 and Home4, and read() would return them again.
void renew(SettingsStore::Batch &batch, const QString &key)
{
    batch.DeleteKey(key);
    batch.CreateKey(key);
}

// Caps a list at kMaxStored on write, the same bound read() uses: a list of 300 entries stores
// indices 0 to 254.
qsizetype storedCount(qsizetype size)
{
    return std::min<qsizetype>(size, OptionsLists::kMaxStored);
}

} // namespace

OptionsLists OptionsLists::read(SettingsStore &store)
{
    OptionsLists lists;
    lists.homePages = StoredList::read(store, Settings::HomeKey, kHomePrefix, kMaxStored);
    const QStringList captions =
        StoredList::read(store, Settings::ExeKey, kToolNamePrefix, kMaxStored);
    // The captions decide how many tools there are. Each path is read from the same index, EXEPath
    // i beside EXEName i, whether or not that path is present.
    for (qsizetype i = 0; i < captions.size(); ++i)
        lists.tools.append({captions.at(i), StoredList::readEntry(store, Settings::ExeKey,
                                                                  numbered(kToolPathPrefix, i))});
    // Slot i is a program under EXE i or, when that is absent, a group under NRP i. A slot with
    // neither ends the list, so a gap at slot 2 hides slots 3 onward.
    for (int i = 0; i < kMaxStored; ++i) {
        const QString program =
            StoredList::readEntry(store, Settings::StartupKey, numbered(kProgramPrefix, i));
        if (present(program)) {
            lists.startup.append({program, StartupEntry::Kind::Program});
            continue;
        }
        const QString group =
            StoredList::readEntry(store, Settings::StartupKey, numbered(kGroupPrefix, i));
        if (!present(group))
            break;
        lists.startup.append({group, StartupEntry::Kind::Group});
    }
    lists.proxies = StoredList::read(store, Settings::ProxyKey, kProxyPrefix, kMaxStored);
    return lists;
}

void OptionsLists::addTo(SettingsStore::Batch &batch) const
{
    // All four subkeys are renewed even when their list is empty, which leaves that subkey empty.
    for (const QString &key :
         {Settings::HomeKey, Settings::ExeKey, Settings::StartupKey, Settings::ProxyKey})
        renew(batch, key);
    for (qsizetype i = 0; i < storedCount(homePages.size()); ++i)
        batch.WriteText(Settings::HomeKey, numbered(kHomePrefix, i), homePages.at(i));
    for (qsizetype i = 0; i < storedCount(tools.size()); ++i) {
        batch.WriteText(Settings::ExeKey, numbered(kToolNamePrefix, i), tools.at(i).caption);
        batch.WriteText(Settings::ExeKey, numbered(kToolPathPrefix, i), tools.at(i).path);
    }
    for (qsizetype i = 0; i < storedCount(startup.size()); ++i) {
        const StartupEntry &entry = startup.at(i);
        // The kind picks the value name. A group at index 1 is written as NRP1, and read() takes
        // it back as a group because EXE1 is absent.
        const QString &prefix =
            entry.kind == StartupEntry::Kind::Group ? kGroupPrefix : kProgramPrefix;
        batch.WriteText(Settings::StartupKey, numbered(prefix, i), entry.path);
    }
    for (qsizetype i = 0; i < storedCount(proxies.size()); ++i)
        batch.WriteText(Settings::ProxyKey, numbered(kProxyPrefix, i), proxies.at(i));
}

std::optional<int> OptionsLists::moveTarget(const QStringList &texts, int selected, int step)
{
    const int target = selected + step;
    // With 3 texts, selected 2 and step +1 give target 3, which is out of range, so nothing moves.
    // A selected value of -1 (no selection) also returns nothing.
    if (selected < 0 || selected >= texts.size() || target < 0 || target >= texts.size())
        return std::nullopt;
    if (texts.at(target).isEmpty())
        return std::nullopt;
    return target;
}

std::optional<QString> OptionsLists::proxyEntry(const QString &address, const QString &port)
{
    if (address.isEmpty() || port.isEmpty())
        return std::nullopt;
    // Example: address "host" and port "80" give "host:80". Neither part is checked beyond being
    // non-empty.
    return address + QLatin1Char(':') + port;
}
