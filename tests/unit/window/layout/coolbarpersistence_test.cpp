/*
 * Tests that save and restore the cool bar's layout and band visibility against settings held in
 * memory. The fixture builds the designed bands (toolbar on its own row, address and links sharing
 * the next) and a persistence object over that model and a `MemorySettings`. Each case seeds
 * stored values, calls one persistence entry point, then checks the band flags, widths and
 * visibility and the exact write log, since the order and content of writes are part of what is
 * checked.
 */
#include "brivane/window/layout/coolbarbands.h"
#include "brivane/window/layout/coolbarmodel.h"
#include "brivane/window/layout/coolbarpersistence.h"
#include "brivane/window/layout/coolbarsettings.h"

#include <QMap>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// Settings in memory: a name without a value cannot be read. Every write is
// logged as "name=value".
class MemorySettings : public CoolBarSettings
{
public:
    // A name never inserted yields an empty `NumberRead`, which is how "nothing stored" and partly
    // stored cases reach the persistence code.
    NumberRead readNumber(const QString &name) override
    {
        return values.contains(name) ? NumberRead{values.value(name)} : NumberRead{};
    }
    // Stores the number so a later read sees it, which the save-then-restore round trip relies on.
    void writeNumber(const QString &name, qint32 number) override
    {
        values.insert(name, number);
        writes << QStringLiteral("%1=%2").arg(name).arg(number);
    }

    QMap<QString, qint32> values;
    // Writes in call order, each as "name=value"; tests join them with blanks and compare the
    // whole string, so both order and repeats count.
    QStringList writes;
};

class CoolBarPersistenceTest : public ::testing::Test
{
protected:
    CoolBarPersistenceTest()
    {
        CoolBarBands::addDesignedBands(model);
        // The address band's minimum of 100 pixels decides the 1500 twips saved when its width is
        // set to 20 below.
        model.setMinWidth(address(), 100);
    }

    int address() const { return model.indexOf(CoolBarBands::Address); }
    int links() const { return model.indexOf(CoolBarBands::Links); }
    // Which bands are shown, as the letters T, U, L.
    std::string shown() const
    {
        std::string letters;
        if (model.band(model.indexOf(CoolBarBands::Toolbar)).visible)
            letters += 'T';
        if (model.band(address()).visible)
            letters += 'U';
        if (model.band(links()).visible)
            letters += 'L';
        return letters;
    }

    CoolBarModel model;
    MemorySettings settings;
    // Declared after `model` and `settings` so both exist before the persistence object is built
    // from them.
    CoolBarPersistence persistence{model, settings};
};

struct RestoreCase
{
    const char *name;
    // An empty optional leaves that name unstored; a value is inserted as is, so invalid numbers
    // can be fed in.
    std::optional<qint32> addressNewRow, linksNewRow, width;
    bool expectedAddressNewRow, expectedLinksNewRow;
    int expectedWidth;
};

void PrintTo(const RestoreCase &c, std::ostream *os)
{
    *os << c.name;
}

class CoolBarRestore : public CoolBarPersistenceTest,
                       public ::testing::WithParamInterface<RestoreCase>
{
};

TEST_P(CoolBarRestore, LaysTheStoredLayoutOverTheDesignedOne)
{
    const RestoreCase &c = GetParam();
    if (c.addressNewRow)
        settings.values.insert(QStringLiteral("CoolBarNewRow"), *c.addressNewRow);
    if (c.linksNewRow)
        settings.values.insert(QStringLiteral("CoolLinksNewRow"), *c.linksNewRow);
    if (c.width)
        settings.values.insert(QStringLiteral("CoolBarWidth"), *c.width);

    persistence.restoreLayout();

    EXPECT_EQ(model.band(address()).newRow, c.expectedAddressNewRow);
    EXPECT_EQ(model.band(links()).newRow, c.expectedLinksNewRow);
    EXPECT_EQ(model.band(address()).width, c.expectedWidth);
    // Restoring only reads: any write here would fail the case.
    EXPECT_TRUE(settings.writes.isEmpty());
}

// Lets the case table spell an unstored value as `none`.
constexpr auto none = std::nullopt;

// Widths are stored in twips, 15 to a pixel: 4500 gives 300 and 3000 gives 200, 2980 rounds to
// 199, -150 ends at 0, and the largest qint32 is capped at `kMaxBandWidth`.
INSTANTIATE_TEST_SUITE_P(Cases, CoolBarRestore,
                         ::testing::Values(
                             // nothing readable: the designed layout stays
                             RestoreCase{"nothing stored", none, none, none, true, false, 600},
                             RestoreCase{"flags swapped", 0, -1, 4500, false, true, 300},
                             RestoreCase{"only the links flag", none, -1, none, true, true, 600},
                             RestoreCase{"only the width", none, none, 3000, true, false, 200},
                             // any number but 0 counts as true
                             RestoreCase{"other true numbers", 1, 7, none, true, true, 600},
                             // twips to whole pixels, 15 to a pixel
                             RestoreCase{"width rounded", none, none, 2980, true, false, 199},
                             RestoreCase{"negative width", none, none, -150, true, false, 0},
                             RestoreCase{"huge width", none, none, 2147483647, true, false,
                                         CoolBarPersistence::kMaxBandWidth}));

// Flags are written as -1 for true and 0 for false, and 450 pixels as 450 × 15 = 6750 twips.
TEST_F(CoolBarPersistenceTest, SavesFlagsAsMinusOneAndZeroAndTheWidthInTwips)
{
    model.startNewRow(links());
    model.setWidth(address(), 450);
    persistence.saveLayout();
    EXPECT_EQ(settings.writes.join(QLatin1Char(' ')).toStdString(),
              "CoolBarNewRow=-1 CoolLinksNewRow=-1 CoolBarWidth=6750");

    model.joinPreviousRow(address());
    model.joinPreviousRow(links());
    // The saved 1500 twips are 100 pixels, the band's minimum, not the 20 asked for.
    model.setWidth(address(), 20); // below the band's minimum of 100
    settings.writes.clear();
    persistence.saveLayout();
    EXPECT_EQ(settings.writes.join(QLatin1Char(' ')).toStdString(),
              "CoolBarNewRow=0 CoolLinksNewRow=0 CoolBarWidth=1500");
}

TEST_F(CoolBarPersistenceTest, WhatIsSavedIsRestoredAtTheNextStart)
{
    model.setNewRow(address(), false);
    model.setNewRow(links(), true);
    model.setWidth(address(), 333);
    persistence.saveLayout();

    // A fresh model stands for the next start; only the shared `settings` carry the state across.
    CoolBarModel next;
    CoolBarBands::addDesignedBands(next);
    CoolBarPersistence(next, settings).restoreLayout();
    // Address no longer starts a row and links do, so the rows read "toolbar address | links".
    EXPECT_EQ(next.toString().toStdString(), "CoolToolbar CoolURLText | CoolLinks");
    EXPECT_EQ(next.band(next.indexOf(CoolBarBands::Address)).width, 333);
}

struct VisibilityCase
{
    const char *name;
    std::optional<qint32> toolbar, address, links;
    const char *shown;
    const char *writes;
};

void PrintTo(const VisibilityCase &c, std::ostream *os)
{
    *os << c.name;
}

class CoolBarStoredVisibility : public CoolBarPersistenceTest,
                                public ::testing::WithParamInterface<VisibilityCase>
{
};

TEST_P(CoolBarStoredVisibility, HidesBandsStoredAsZero)
{
    const VisibilityCase &c = GetParam();
    // Visibility is stored under each band's own key, unlike the layout names used above.
    if (c.toolbar)
        settings.values.insert(CoolBarBands::Toolbar, *c.toolbar);
    if (c.address)
        settings.values.insert(CoolBarBands::Address, *c.address);
    if (c.links)
        settings.values.insert(CoolBarBands::Links, *c.links);

    // Only a stored 0 hides a band; the write log shows that each hiding is written back as 0.
    persistence.applyStoredVisibility();

    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(settings.writes.join(QLatin1Char(' ')).toStdString(), c.writes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoolBarStoredVisibility,
    ::testing::Values(VisibilityCase{"first start", none, none, none, "TUL", ""},
                      VisibilityCase{"all on", 1, 1, 1, "TUL", ""},
                      // only 0 hides; other numbers match nothing
                      VisibilityCase{"odd numbers", 2, -1, 5, "TUL", ""},
                      VisibilityCase{"toolbar off", 0, 1, none, "UL", "CoolToolbar=0"},
                      // the toggle rewrites each 0, toolbar first, then links, then address
                      VisibilityCase{"all off", 0, 0, 0, "",
                                     "CoolToolbar=0 CoolLinks=0 CoolURLText=0"},
                      VisibilityCase{"address off", none, 0, 1, "TL", "CoolURLText=0"}));

TEST_F(CoolBarPersistenceTest, ToggleFlipsTheBandAndWritesItsSetting)
{
    QSignalSpy visibility(&model, &CoolBarModel::visibilityChanged);

    // `toggleBand` returns the band's visibility after the flip: hiding the shown address band
    // gives false and writes "CoolURLText=0".
    EXPECT_FALSE(persistence.toggleBand(CoolBarBands::Address));
    EXPECT_EQ(shown(), "TL");
    EXPECT_TRUE(persistence.toggleBand(CoolBarBands::Address));
    EXPECT_EQ(shown(), "TUL");
    EXPECT_FALSE(persistence.toggleBand(CoolBarBands::Links));
    EXPECT_EQ(settings.writes.join(QLatin1Char(' ')).toStdString(),
              "CoolURLText=0 CoolURLText=1 CoolLinks=0");
    // One `visibilityChanged` per toggle, three in all.
    EXPECT_EQ(visibility.size(), 3);

    // a band already hidden stays hidden when the stored value says 0 again
    settings.writes.clear();
    // Links are already hidden and stored as 0, so applying the stored values leaves them hidden
    // and writes nothing rather than flipping them back.
    persistence.applyStoredVisibility();
    EXPECT_EQ(shown(), "TU");
    EXPECT_TRUE(settings.writes.isEmpty());

    // Keys match exactly: a lower-case key or an unknown one finds no band, returns false, writes
    // nothing and changes no visibility.
    EXPECT_FALSE(persistence.toggleBand(QStringLiteral("coollinks")));
    EXPECT_FALSE(persistence.toggleBand(QStringLiteral("Nothing")));
    EXPECT_TRUE(settings.writes.isEmpty());
    EXPECT_EQ(shown(), "TU");
}

} // namespace
