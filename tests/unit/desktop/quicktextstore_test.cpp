// The drop box's list and place in a real settings store.

#include "brivane/desktop/quicktextstore.h"
#include "brivane/settings/settingsnames.h"
#include "tests/support/qtprinters.h"
#include "tests/support/storedconfiguration.h"

#include <gtest/gtest.h>

namespace {

// StoredConfiguration gives the test its store and configuration.
class QuickTextStoreTest : public ::testing::Test, protected StoredConfiguration
{
protected:
    // Every value name under "\QuickTF", in stored order.
    QStringList valueNames()
    {
        // Lists value names by index until the store answers with kFailureMarker.
        QStringList names;
        for (int i = 0;; ++i) {
            const QString name = store.LongValueNameAt(Settings::QuickTextKey, i);
            if (name == kFailureMarker)
                return names;
            names << name;
        }
    }

    // Writes values straight into the store under the QkText names, without going through
    // QuickTextStore.
    void writeEntries(int count)
    {
        store.CreateKey(Settings::QuickTextKey);
        for (int i = 0; i < count; ++i)
            store.WriteText(Settings::QuickTextKey, QStringLiteral("QkText%1").arg(i),
                            QStringLiteral("entry %1").arg(i));
    }

    QuickTextStore quick{configuration};
};

TEST_F(QuickTextStoreTest, SavingRewritesTheWholeList)
{
    quick.save({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(valueNames(), QStringList({"QkText0", "QkText1", "QkText2"}));
    EXPECT_EQ(quick.load(), QStringList({"a", "b", "c"}));

    // Saving a shorter list must delete the values beyond it, so QkText2 must not be left behind.
    quick.save({QStringLiteral("a"), QStringLiteral("c")});
    EXPECT_EQ(valueNames(), QStringList({"QkText0", "QkText1"}));
    EXPECT_EQ(quick.load(), QStringList({"a", "c"}));

    quick.save({});
    EXPECT_TRUE(valueNames().isEmpty());
    EXPECT_TRUE(quick.load().isEmpty());
}

TEST_F(QuickTextStoreTest, AtMost256EntriesLoadAndTheNextSaveKeepsThose)
{
    // Worked example: 300 values are stored, load stops after 256 at "entry 255", and saving those
    // back leaves exactly 256 values.
    writeEntries(300);
    const QStringList loaded = quick.load();
    ASSERT_EQ(loaded.size(), 256);
    EXPECT_EQ(loaded.last(), QStringLiteral("entry 255"));
    quick.save(loaded);
    EXPECT_EQ(valueNames().size(), 256);
}

TEST_F(QuickTextStoreTest, ErrorEmptyAndLongTextsAreEntriesLikeAnyOther)
{
    const QString longText(400, QLatin1Char('x'));
    // Unlike in the typed-address history, "Error", an empty text and a 400-character text are all
    // kept as ordinary entries.
    quick.save({QStringLiteral("first"), QStringLiteral("Error"), QString(), longText,
                QStringLiteral("last")});
    EXPECT_EQ(quick.load(), QStringList({"first", "Error", "", longText, "last"}));
}

TEST_F(QuickTextStoreTest, OnlyAMissingValueEndsTheList)
{
    writeEntries(5);
    // With QkText3 gone, load stops at the gap and never reaches QkText4.
    store.DeleteValue(Settings::QuickTextKey, QStringLiteral("QkText3"));
    EXPECT_EQ(quick.load(), QStringList({"entry 0", "entry 1", "entry 2"}));
}

TEST_F(QuickTextStoreTest, PlaceNeedsBothEdgesAsNumbers)
{
    // Nothing has been saved yet, so there is no place.
    EXPECT_EQ(quick.place(), std::nullopt);
    quick.savePlace(QPoint(1500, -45));
    // Each edge is stored as decimal text, negatives included.
    EXPECT_EQ(configuration.read(Settings::QkLeft), QStringLiteral("1500"));
    EXPECT_EQ(configuration.read(Settings::QkTop), QStringLiteral("-45"));
    EXPECT_EQ(quick.place(), std::optional(QPoint(1500, -45)));

    configuration.write(Settings::QkTop, QStringLiteral("beside"));
    EXPECT_EQ(quick.place(), std::nullopt);
    // A value that does not parse as an integer, such as "1e300", gives no place, while
    // surrounding spaces, as in " 300 ", are accepted.
    configuration.write(Settings::QkTop, QStringLiteral("1e300"));
    EXPECT_EQ(quick.place(), std::nullopt);
    configuration.write(Settings::QkTop, QStringLiteral(" 300 "));
    EXPECT_EQ(quick.place(), std::optional(QPoint(1500, 300)));
    // Removing one edge is enough to lose the place.
    store.DeleteValue(Settings::Root, Settings::QkLeft.key());
    EXPECT_EQ(quick.place(), std::nullopt);
}

} // namespace
