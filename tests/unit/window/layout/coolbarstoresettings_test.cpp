/*
 * Checks that CoolBarStoreSettings reads and writes plain numbers directly under the settings root
 * of a SettingsStore. It also checks that CoolBarPersistence::restoreLayout keeps the designed
 * address width and band order when the stored values cannot be used.
 */
#include "brivane/settings/settingsstore.h"
#include "brivane/window/layout/coolbarbands.h"
#include "brivane/window/layout/coolbarmodel.h"
#include "brivane/window/layout/coolbarpersistence.h"
#include "brivane/window/layout/coolbarstoresettings.h"
#include "platform/storebackend.h"
#include "tests/support/testdirs.h"

#include <gtest/gtest.h>

namespace {

// The root key the fixture creates before each test, so that writes through either the store or
// the settings object land in an existing key.
const QString kRoot = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane");

class CoolBarStoreSettingsTest : public ::testing::Test
{
protected:
    CoolBarStoreSettingsTest() { store.CreateKey(kRoot); }

    // Members are built in declaration order, so the backend gets the directory, the store gets
    // the backend and the settings object gets the store; reordering these fields would hand on
    // objects not yet constructed.
    TestDirs dirs;
    StoreBackend backend{dirs.store()};
    SettingsStore store{backend, {}};
    CoolBarStoreSettings settings{store};
};

TEST_F(CoolBarStoreSettingsTest, ReadsAndWritesNumbersOfTheSettingsRoot)
{
    settings.writeNumber(QStringLiteral("CoolBarWidth"), 4500);
    EXPECT_TRUE(store.ReadNumber(kRoot, QStringLiteral("CoolBarWidth")).is(4500));

    store.WriteNumber(kRoot, QStringLiteral("CoolLinks"), 0);
    // Names are matched without regard to case, so "coollinks" finds the value written as
    // "CoolLinks", while a name never written reads as failed.
    EXPECT_TRUE(settings.readNumber(QStringLiteral("coollinks")).is(0));
    EXPECT_TRUE(settings.readNumber(QStringLiteral("CoolToolbar")).failed());
}

TEST_F(CoolBarStoreSettingsTest, AValueTooLongForANumberLeavesTheDesignedWidth)
{
    // The width is stored as text rather than a number, and the new-row flag holds -1, so neither
    // value can be applied to the bands.
    store.WriteText(kRoot, QStringLiteral("CoolBarWidth"), QStringLiteral("wide enough"));
    store.WriteNumber(kRoot, QStringLiteral("CoolLinksNewRow"), -1);

    CoolBarModel model;
    CoolBarBands::addDesignedBands(model);
    CoolBarPersistence(model, settings).restoreLayout();

    EXPECT_EQ(model.band(model.indexOf(CoolBarBands::Address)).width,
              CoolBarBands::kAddressDesignedWidth);
    EXPECT_EQ(model.toString().toStdString(), "CoolToolbar | CoolURLText | CoolLinks");
}

} // namespace
