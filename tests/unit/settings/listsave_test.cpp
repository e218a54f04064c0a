// The lists the program keeps in the store are saved whole or not at all: a
// write that fails in the middle of a list (a full disk; a killed process is
// the same cut) leaves the list as it was, never cut or half shifted.

#include "brivane/collections/blackliststore.h"
#include "brivane/commands/toolbarbuttons.h"
#include "brivane/controls/typedurlhistory.h"
#include "brivane/desktop/quicktextstore.h"
#include "brivane/window/toolbar/toolbarbuttonset.h"
#include "tests/support/qtprinters.h"
#include "tests/support/storedconfiguration.h"
#include "tests/unit/settings/storeholder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

// Everything stored under a key, as "name=data" in stored order.
QStringList contentsOf(StoreBackend &backend, const QString &key)
{
    const StoreBackend::KeyPath path = SettingsStore::SplitKeyPath(key).path;
    QStringList contents;
    for (int i = 0; const auto value = backend.valueAt(path, i); ++i)
        contents << value->name + QLatin1Char('=') + QString::fromUtf8(value->value.data.toHex());
    return contents;
}

struct ListSave
{
    const char *name;
    QString key;
    // Saves the whole list, its entries marked with `mark`.
    std::function<void(StoredConfiguration &, const QString &mark)> save;
    // A value the list writes in its middle.
    QString middle;
};

// Names the case in test listings.
void PrintTo(const ListSave &c, std::ostream *os)
{
    *os << c.name;
}

QStringList marked(const QString &mark, int count, const QString &pattern)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << pattern.arg(mark).arg(i);
    return entries;
}

const ListSave kListSaves[] = {
    {"DropBox", Settings::QuickTextKey,
     [](StoredConfiguration &c, const QString &mark) {
         QuickTextStore(c.configuration)
             .save(marked(mark, QuickTextStore::kMaxEntries, QStringLiteral("%1 entry %2")));
     },
     QStringLiteral("QkText128")},
    {"Blacklist", Settings::BlacklistKey,
     [](StoredConfiguration &c, const QString &mark) {
         BlacklistStore(c.store).replaceAll(marked(mark, 200, QStringLiteral("*.%1%2.test/*")),
                                            mark == QLatin1String("new"));
     },
     QStringLiteral("URL100")},
    {"Toolbar", Settings::ToolbarKey,
     [](StoredConfiguration &c, const QString &mark) {
         // The old set hides the odd positions, the new one the even ones.
         ToolbarButtonSet set;
         for (int position = 1; position <= kToolbarButtonCount; ++position)
             set.setHidden(position, (position % 2 == 0) == (mark == QLatin1String("new")));
         set.save(c.store, mark == QLatin1String("new") ? 1 : 0);
     },
     ToolbarButtonSet::valueName(18)},
    {"TypedAddresses", Settings::TypedUrlsKey,
     [](StoredConfiguration &c, const QString &mark) {
         TypedUrlHistory typed(c.store);
         typed.load();
         for (const QString &address :
              marked(mark, TypedUrlHistory::kMaxEntries, QStringLiteral("http://%1%2.test/")))
             typed.record(address);
     },
     QStringLiteral("url13")},
};

class ListSaveTest : public ::testing::TestWithParam<ListSave>, protected StoredConfiguration
{
};

TEST_P(ListSaveTest, AFailureInTheMiddleLeavesTheListAsItWas)
{
    const ListSave &list = GetParam();
    list.save(*this, QStringLiteral("old"));
    const QStringList old = contentsOf(backend, list.key);
    ASSERT_GT(old.size(), 10);

    // The disk fills up just as the list's middle entry is written.
    StoreHolder disk(dirs.store());
    disk.run(QStringLiteral("CREATE TRIGGER full_disk BEFORE INSERT ON store_value"
                            " WHEN NEW.name = '%1' BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                 .arg(list.middle)
                 .toUtf8()
                 .constData());
    list.save(*this, QStringLiteral("new"));
    EXPECT_EQ(contentsOf(backend, list.key), old);

    // With room again, the new list is saved whole.
    disk.run("DROP TRIGGER full_disk");
    list.save(*this, QStringLiteral("new"));
    const QStringList saved = contentsOf(backend, list.key);
    EXPECT_NE(saved, old);
    EXPECT_TRUE(std::any_of(saved.cbegin(), saved.cend(), [&list](const QString &entry) {
        return entry.startsWith(list.middle + QLatin1Char('='));
    }));
}

INSTANTIATE_TEST_SUITE_P(Lists, ListSaveTest, ::testing::ValuesIn(kListSaves),
                         [](const ::testing::TestParamInfo<ListSave> &param) {
                             return std::string(param.param.name);
                         });

} // namespace
