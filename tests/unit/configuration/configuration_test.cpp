// The defaults pass: a first start fills the store, a damaged value heals,
// and a value the user set is left alone.

#include "brivane/settings/configuration.h"
#include "brivane/settings/homepages.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "common/appsettings/appsettings.h"
#include "platform/storebackend.h"
#include "tests/support/qtprinters.h"
#include "tests/support/testdirs.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets fresh directories, a backend over the store folder, a store whose message
// callback ignores its text, and a Configuration that is given the home folder for both of its
// paths.
class ConfigurationTest : public ::testing::Test
{
protected:
    // The initialisers run in field order: dirs, backend, store, appSettings, configuration. Each
    // field depends only on fields declared above it, so reordering the fields would hand an
    // unconstructed object to a constructor.
    ConfigurationTest()
        : backend(dirs.store()), store(backend, [](const QString &) {}), appSettings(dirs.root()),
          configuration(store, appSettings, {dirs.home(), dirs.home()})
    {}

    // text() reads under any key, while number() reads only under the root key.
    QString text(const QString &key, const QString &name) { return store.ReadText(key, name); }
    NumberRead number(const QString &name) { return store.ReadNumber(Settings::Root, name); }

    TestDirs dirs;
    StoreBackend backend;
    SettingsStore store;
    AppSettings appSettings;
    Configuration configuration;
};

TEST_F(ConfigurationTest, FirstStartWritesEveryDefault)
{
    configuration.EnsureDefaults();

    const std::pair<const char *, int> numbers[] = {{"AutomaticallyTab", 0},
                                                    {"BrowserStyle", 1},
                                                    {"Tabposition", 0},
                                                    {"TabStyle", 1},
                                                    {"CloseUndo", 0},
                                                    {"AlwaysOpenNewTab", 1},
                                                    {"OpenHomePageList", 1},
                                                    {"OpenLumoGroupsCloseAll", 0},
                                                    {"AutoNewLine", 1},
                                                    {"TextChar", 10},
                                                    {"DoubleClick", 0},
                                                    {"Transparent", 1},
                                                    {"Bordersolid", 0},
                                                    {"Autoadjustwidth", 1},
                                                    {"DragTool", 1},
                                                    {"WindowState", 0},
                                                    {"Color", 0}};
    // is(value) passes only when the read succeeded and gave exactly that value.
    for (const auto &[name, value] : numbers)
        EXPECT_TRUE(number(QString::fromLatin1(name)).is(value)) << name;

    const QString &root = Settings::Root;
    EXPECT_EQ(text(root, QStringLiteral("Http1")), QStringLiteral("http://www."));
    EXPECT_EQ(text(root, QStringLiteral("Http2")), QStringLiteral("http://www."));
    // Only the ending of the search prefix is checked, not the whole of it.
    EXPECT_TRUE(text(root, QStringLiteral("Http3")).endsWith(QStringLiteral("/bin/search?p=")));
    EXPECT_EQ(text(root, QStringLiteral("Com1")), QStringLiteral(".com"));
    EXPECT_EQ(text(root, QStringLiteral("Com2")), QStringLiteral(".net"));
    // Com3 and Tile default to empty text.
    EXPECT_EQ(text(root, QStringLiteral("Com3")), QString());
    EXPECT_EQ(text(root, QStringLiteral("Tile")), QString());
    EXPECT_EQ(text(root, QStringLiteral("PlugInBar")), QStringLiteral("-2760"));
    // The skin and QuickSave paths are built from the home folder that was given to Configuration.
    EXPECT_EQ(text(root, QStringLiteral("ToolbarSkin")),
              dirs.home() + QStringLiteral("/Skin/ttb.gif"));
    EXPECT_EQ(text(root, QStringLiteral("ClosebarSkin")),
              dirs.home() + QStringLiteral("/Skin/tcb.gif"));
    const QString quickSave = text(root, QStringLiteral("QuickSavePath"));
    EXPECT_EQ(quickSave, dirs.home() + QStringLiteral("/QuickSave/"));
    // The defaults pass also creates the QuickSave folder on disk, not just the setting that names
    // it.
    EXPECT_TRUE(QFileInfo(quickSave).isDir());

    EXPECT_TRUE(store.ReadNumber(Settings::BlacklistKey, QStringLiteral("Enabled")).is(1));
    EXPECT_TRUE(store.ReadNumber(Settings::ToolbarKey, QStringLiteral("Type")).is(0));
    // Toolbar entries are named with a leading space and a number. The listed ones are written as
    // "False". " 16" is never written, so reading it gives kFailureMarker.
    for (int hidden : {13, 14, 15, 17, 22, 23, 24, 25, 27, 28, 29, 30, 32})
        EXPECT_EQ(text(Settings::ToolbarKey, QStringLiteral(" %1").arg(hidden)),
                  QStringLiteral("False"));
    EXPECT_EQ(text(Settings::ToolbarKey, QStringLiteral(" 16")), kFailureMarker);
    EXPECT_EQ(text(Settings::GroupClassKey, QString()), QStringLiteral("Brivane"));
    EXPECT_EQ(HomePages(store).list(), QStringList{configuration.defaultHomePage()});
    // AddressSearch is kept in AppSettings, the file under dirs.root(), and not in the settings
    // store.
    EXPECT_EQ(appSettings.GetAppSetting(QStringLiteral("Brivane2001PlugIn"),
                                        QStringLiteral("AddressSearch"),
                                        QStringLiteral("AddressSearch")),
              QStringLiteral("2"));
    // Every list subkey exists, so later writes into them are stored.
    for (const QString &key :
         {Settings::ExeKey, Settings::ProxyKey, Settings::MinUrlKey, Settings::StartupKey,
          Settings::BeforeCloseKey, Settings::QuickTextKey}) {
        // A probe write that reads back shows the defaults pass created this subkey.
        store.WriteText(key, QStringLiteral("probe"), QStringLiteral("x"));
        EXPECT_EQ(text(key, QStringLiteral("probe")), QStringLiteral("x")) << key.toStdString();
    }
    // Not part of the defaults pass: asked or chosen at the first start.
    EXPECT_TRUE(number(QStringLiteral("FlashWindow")).failed());
    EXPECT_TRUE(number(QStringLiteral("DefauleBrowser")).failed());
}

// A second pass over a changed store: text that cannot be read as a number is replaced, and a
// missing value is written again. TabStyle 3, Tile "Mine", a user home page and toolbar entry "
// 13" all stay, because only unreadable or absent values are touched.
TEST_F(ConfigurationTest, DamagedValuesHealAndUserValuesStay)
{
    configuration.EnsureDefaults();
    const QString &root = Settings::Root;
    store.WriteText(root, QStringLiteral("TextChar"), QStringLiteral("twelve")); // over four bytes
    store.WriteNumber(root, QStringLiteral("TabStyle"), 3);
    store.WriteText(root, QStringLiteral("Tile"), QStringLiteral("Mine"));
    store.DeleteValue(root, QStringLiteral("Http1"));
    store.WriteText(Settings::HomeKey, QStringLiteral("Home0"), QStringLiteral("http://my.test/"));
    store.WriteText(Settings::ToolbarKey, QStringLiteral(" 13"), QStringLiteral("True"));

    configuration.EnsureDefaults();

    EXPECT_TRUE(number(QStringLiteral("TextChar")).is(10));
    EXPECT_TRUE(number(QStringLiteral("TabStyle")).is(3));
    EXPECT_EQ(text(root, QStringLiteral("Tile")), QStringLiteral("Mine"));
    EXPECT_EQ(text(root, QStringLiteral("Http1")), QStringLiteral("http://www."));
    EXPECT_EQ(text(Settings::HomeKey, QStringLiteral("Home0")), QStringLiteral("http://my.test/"));
    EXPECT_EQ(text(Settings::ToolbarKey, QStringLiteral(" 13")), QStringLiteral("True"))
        << "the toolbar defaults are written only while its Type is missing";
}

// Home0, Home1, Home2 and Home4 are stored. The list stops at the gap at Home3, so it holds 3
// pages. Until a Start Page exists, startPage() falls back to Home0.
TEST_F(ConfigurationTest, HomePagesStopAtFirstGapAndStartPageFallsBack)
{
    store.CreateKey(Settings::HomeKey);
    for (int i : {0, 1, 2, 4})
        store.WriteText(Settings::HomeKey, QStringLiteral("Home%1").arg(i),
                        QStringLiteral("http://h%1.test/").arg(i));
    const HomePages pages(store);
    EXPECT_EQ(pages.list().size(), 3);
    EXPECT_EQ(pages.startPage(), QStringLiteral("http://h0.test/"));

    store.CreateKey(Settings::EngineMainKey);
    store.WriteText(Settings::EngineMainKey, QStringLiteral("Start Page"),
                    QStringLiteral("http://start.test/"));
    // pages was built before Start Page was written yet returns it, so startPage() reads the store
    // at each call.
    EXPECT_EQ(pages.startPage(), QStringLiteral("http://start.test/"));
}

// A home page of over 300 characters comes back whole, both in the list and as the start-page
// fallback.
TEST_F(ConfigurationTest, LongHomePagesReadBackWhole)
{
    const QString longPage = QStringLiteral("http://h.test/?q=") + QString(300, QLatin1Char('q'));
    store.CreateKey(Settings::HomeKey);
    for (int i = 0; i < 3; ++i)
        store.WriteText(Settings::HomeKey, QStringLiteral("Home%1").arg(i),
                        i == 1 ? longPage : QStringLiteral("http://h%1.test/").arg(i));
    EXPECT_EQ(HomePages(store).list(),
              (QStringList{"http://h0.test/", longPage, "http://h2.test/"}));

    // The first home page stands in for a missing start page, long or not.
    store.WriteText(Settings::HomeKey, QStringLiteral("Home0"), longPage);
    EXPECT_EQ(HomePages(store).startPage(), longPage);
}

} // namespace

namespace {

// The list is 20 copies of a 44-character address, 880 characters in all. ReadText gives
// kFailureMarker for text this long, while ReadLongText returns it whole. A missing value gives
// the marker from both.
TEST(LongTexts, PageListsLongerThanTheTextLimitReadBackWhole)
{
    TestDirs dirs;
    StoreBackend backend(dirs.store());
    SettingsStore store(backend, [](const QString &) {});
    store.CreateKey(Settings::BeforeCloseKey);
    const QString list =
        QStringLiteral("http://a-rather-long-address.test/page.html;").repeated(20);
    store.WriteText(Settings::BeforeCloseKey, QStringLiteral("Url"), list);
    EXPECT_EQ(store.ReadText(Settings::BeforeCloseKey, QStringLiteral("Url")), kFailureMarker);
    EXPECT_EQ(store.ReadLongText(Settings::BeforeCloseKey, QStringLiteral("Url")), list);
    EXPECT_EQ(store.ReadLongText(Settings::BeforeCloseKey, QStringLiteral("Missing")),
              kFailureMarker);
}

// configuration.read() clamps window geometry into ±kMaxTwips. Height is kept at 0 or above, so -5
// reads as 0. TextChar is not clamped and reads 2,000,000,000 back as stored.
TEST_F(ConfigurationTest, NumbersAreReadWithinWhatTheProgramCanUse)
{
    // A bar of 2,000,000,000 twips covered the pages and took minutes to close.
    store.CreateKey(Settings::Root);
    const struct
    {
        NumberSetting setting;
        qint32 stored;
        qint32 read;
    } numbers[] = {
        {Settings::WindowWidth, 2000000000, Bounds::kMaxTwips},
        {Settings::WindowHeight, -5, 0},
        {Settings::WindowLeft, -2000000000, -Bounds::kMaxTwips},
        {Settings::WindowTop, 1200, 1200},
        {Settings::TextChar, 2000000000, 2000000000},
    };
    for (const auto &c : numbers) {
        SCOPED_TRACE(c.setting.name);
        configuration.write(c.setting, c.stored);
        // read() returns a struct whose value is optional, so the clamped number is compared as an
        // optional.
        EXPECT_EQ(configuration.read(c.setting).value, std::optional(c.read));
    }

    // plugInBar() reads text: surrounding blanks are ignored, "1e300" is read as a number past the
    // range and clamped to kMaxTwips, and text that is not a number gives nullopt.
    const struct
    {
        const char *stored;
        std::optional<qint32> read;
    } bars[] = {
        {"2000000000", Bounds::kMaxTwips},
        {"-2000000000", -Bounds::kMaxTwips},
        {"1e300", Bounds::kMaxTwips},
        {" -2760 ", -2760},
        {"wide", std::nullopt},
    };
    for (const auto &c : bars) {
        SCOPED_TRACE(c.stored);
        configuration.write(Settings::PlugInBar, QString::fromLatin1(c.stored));
        EXPECT_EQ(configuration.plugInBar(), c.read);
    }
}

} // namespace
