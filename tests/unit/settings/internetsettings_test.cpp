// The internet settings as the store keeps them: the proxy blocks byte for
// byte, the engine's values, the refresh page, and the default-browser keys.

#include "brivane/settings/connectionblock.h"
#include "brivane/settings/defaultbrowserkeys.h"
#include "brivane/settings/internetsettings.h"
#include "brivane/settings/refreshpage.h"
#include "brivane/settings/settingsnames.h"
#include "tests/unit/settings/storefixture.h"

#include <QFile>

namespace {

// References: the keys are made when the library starts, after this file's constants.
const QString &kConnections = InternetSettings::kConnectionsKey;
const QString &kInternet = InternetSettings::kInternetSettingsKey;

// Turns the stored characters back into bytes by keeping the low eight bits of each character's
// code, so it fits only values that hold one byte per character.
QByteArray storedBytes(SettingsStore &store, const QString &key, const QString &name)
{
    QByteArray bytes;
    for (const QChar c : store.ReadBytes(key, name))
        bytes.append(static_cast<char>(c.unicode()));
    return bytes;
}

// Builds the block the tests expect: an 8-byte head, the flags byte and the length byte each
// padded to 4 bytes, the address, then 36 zero bytes, 52 bytes besides the address. The length
// byte is the address's size plus one: for "second:3128", 11 bytes, it is 12 and the block is 63
// bytes.
QByteArray expectedBlock(quint8 flags, const QByteArray &address)
{
    QByteArray block("\x3c\0\0\0\3\0\0\0", 8);
    block.append(static_cast<char>(flags)).append(3, '\0');
    block.append(static_cast<char>(address.size() + 1)).append(3, '\0');
    block.append(address).append(36, '\0');
    return block;
}

class InternetSettingsTest : public StoreFixture
{
protected:
    // The settings root exists once the configuration has made its defaults.
    void SetUp() override { store.CreateKey(kSettingsRoot); }
    InternetSettings settings{store};
};

// Flags are 3 for a switched-on proxy and 1 for off, as the cases show; an empty address still
// gets a block, with length byte 1.
TEST(ConnectionBlock, HoldsTheAddressAndItsLengthInFiftyTwoBytesMore)
{
    struct Case
    {
        QString address;
        bool on;
        QByteArray expected;
    } cases[] = {
        {QStringLiteral("proxy.example:8080"), true, expectedBlock(3, "proxy.example:8080")},
        {QStringLiteral("10.0.0.1:3128"), false, expectedBlock(1, "10.0.0.1:3128")},
        {QString(), false, expectedBlock(1, "")},
        // Lengths count the bytes the store keeps.
        {QStringLiteral("代理:80"), true, expectedBlock(3, QStringLiteral("代理:80").toUtf8())},
    };
    for (const Case &c : cases) {
        const std::optional<QByteArray> block = ConnectionBlock::build(c.address, c.on);
        ASSERT_TRUE(block) << c.address.toStdString();
        // The size counts UTF-8 bytes, not characters: the last case's two three-byte characters
        // make it longer than its character count.
        EXPECT_EQ(block->size(), 52 + c.address.toUtf8().size()) << c.address.toStdString();
        EXPECT_EQ(*block, c.expected) << c.address.toStdString();
    }
}

// The length byte holds at most 255, so an address may have at most 254 bytes: 254 ASCII letters
// give 255, stored at offset 12 after the head and the padded flags.
TEST(ConnectionBlock, AnAddressWhoseLengthCannotFitTheLengthByteHasNoBlock)
{
    EXPECT_TRUE(ConnectionBlock::build(QString(254, QLatin1Char('a')), true));
    EXPECT_EQ(ConnectionBlock::build(QString(254, QLatin1Char('a')), true)->at(12), '\xff');
    EXPECT_FALSE(ConnectionBlock::build(QString(255, QLatin1Char('a')), true));
    // 128 characters, but 127 of them take three bytes in UTF-8, 382 bytes with the last letter,
    // so no block.
    EXPECT_FALSE(ConnectionBlock::build(QString(127, QChar(0x4e2d)) + QLatin1Char('a'), true));
}

TEST_F(InternetSettingsTest, ChoosingAProxyWritesBothBlocksTheServerAndTheSwitch)
{
    store.CreateKey(Settings::ProxyKey);
    store.WriteText(Settings::ProxyKey, QStringLiteral("Porxy0"), QStringLiteral("first:80"));
    store.WriteText(Settings::ProxyKey, QStringLiteral("Porxy1"), QStringLiteral("second:3128"));
    // proxies() reads the numbered entries in order; value(1) is the second.
    const QString second = settings.proxies().value(1);
    ASSERT_EQ(second, "second:3128");

    // One switch writes four places: both connection blocks, the server text and the enable
    // number, and engineSettings reports the same state.
    ASSERT_EQ(settings.SwitchProxy(second, true), InternetSettings::SwitchResult::Written);
    // No dial-up connection is active: the key's unnamed value takes the block.
    EXPECT_EQ(storedBytes(store, kConnections, QString()), expectedBlock(3, "second:3128"));
    EXPECT_EQ(storedBytes(store, kConnections, QStringLiteral("SavedLegacySettings")),
              expectedBlock(3, "second:3128"));
    EXPECT_EQ(store.ReadText(kInternet, QStringLiteral("ProxyServer")), "second:3128");
    EXPECT_TRUE(store.ReadNumber(kInternet, QStringLiteral("ProxyEnable")).is(1));
    EXPECT_EQ(settings.engineSettings().proxyOn, true);
    EXPECT_EQ(settings.engineSettings().proxyAddress, "second:3128");

    // "&Use Proxy" cleared: off, the address kept.
    settings.SwitchProxy(second, false);
    // Switching off writes 0 and flags 1 but keeps the server text.
    EXPECT_TRUE(store.ReadNumber(kInternet, QStringLiteral("ProxyEnable")).is(0));
    EXPECT_EQ(store.ReadText(kInternet, QStringLiteral("ProxyServer")), "second:3128");
    EXPECT_EQ(storedBytes(store, kConnections, QString()), expectedBlock(1, "second:3128"));
    EXPECT_FALSE(settings.engineSettings().proxyOn);
}

TEST_F(InternetSettingsTest, ATooLongAddressChangesNothing)
{
    settings.SwitchProxy(QStringLiteral("kept:80"), true);
    // 300 bytes plus one cannot fit the length byte, so nothing is written: even the off switch it
    // asked for is not applied, and the saved block keeps flags 3.
    EXPECT_EQ(settings.SwitchProxy(QString(300, QLatin1Char('x')), false),
              InternetSettings::SwitchResult::AddressTooLong);
    EXPECT_EQ(store.ReadText(kInternet, QStringLiteral("ProxyServer")), "kept:80");
    EXPECT_TRUE(store.ReadNumber(kInternet, QStringLiteral("ProxyEnable")).is(1));
    EXPECT_EQ(storedBytes(store, kConnections, QStringLiteral("SavedLegacySettings")),
              expectedBlock(3, "kept:80"));
}

TEST_F(InternetSettingsTest, TheProxyListEndsAtTheFirstEmptyEntry)
{
    store.CreateKey(Settings::ProxyKey);
    for (const auto &[name, text] :
         {std::pair{"Porxy0", "a:1"}, {"Porxy1", "b:2"}, {"Porxy2", ""}, {"Porxy3", "c:3"}})
        store.WriteText(Settings::ProxyKey, QString::fromLatin1(name), QString::fromLatin1(text));
    // Porxy2 is empty, so the list stops there and c:3 after it is left out.
    EXPECT_EQ(settings.proxies(), (QStringList{"a:1", "b:2"}));
}

TEST_F(InternetSettingsTest, TheMarkOfUseProxyIsStoredAsMinusOneOrZero)
{
    // With nothing stored the mark reads as off; on is stored as -1 in the settings root, not 1.
    EXPECT_FALSE(settings.proxyMarked());
    settings.setProxyMarked(true);
    EXPECT_TRUE(store.ReadNumber(kSettingsRoot, QStringLiteral("ProxyEnabled")).is(-1));
    EXPECT_TRUE(settings.proxyMarked());
    settings.setProxyMarked(false);
    EXPECT_TRUE(store.ReadNumber(kSettingsRoot, QStringLiteral("ProxyEnabled")).is(0));
    EXPECT_FALSE(settings.proxyMarked());
}

TEST_F(InternetSettingsTest, OfflineAndTheMediaSwitchesAreTheEngineValues)
{
    using M = InternetSettings::Media;
    // Nothing stored yet: online, everything on.
    EXPECT_EQ(settings.engineSettings(), EngineSettings{});

    // Offline goes to the internet-settings key as 1 or 0, the media switches to the engine's key
    // as the texts yes or no.
    settings.setOffline(true);
    EXPECT_TRUE(store.ReadNumber(kInternet, QStringLiteral("GlobalUserOffline")).is(1));
    settings.setMedia(M::Images, false);
    settings.setMedia(M::Sounds, false);
    EXPECT_EQ(store.ReadText(Settings::EngineMainKey, QStringLiteral("Display Inline Images")),
              "no");
    EXPECT_EQ(store.ReadText(Settings::EngineMainKey, QStringLiteral("Play_Background_Sounds")),
              "no");
    // Only the changed fields differ from a default EngineSettings.
    EngineSettings expected;
    expected.offline = true;
    expected.images = false;
    expected.sounds = false;
    EXPECT_EQ(settings.engineSettings(), expected);

    settings.setOffline(false);
    settings.setMedia(M::Images, true);
    EXPECT_TRUE(store.ReadNumber(kInternet, QStringLiteral("GlobalUserOffline")).is(0));
    EXPECT_EQ(store.ReadText(Settings::EngineMainKey, QStringLiteral("Display Inline Images")),
              "yes");
    // Only exactly "no" turns a switch off.
    store.WriteText(Settings::EngineMainKey, QStringLiteral("Play_Animations"),
                    QStringLiteral("NO"));
    EXPECT_TRUE(settings.mediaOn(M::Animations));
}

TEST(RefreshPage, ThirteenLinesEachEndedByCrLf)
{
    const QByteArray page = RefreshPage::text();
    const QList<QByteArray> lines = page.split('\n');
    // The page ends with a newline, so splitting on it gives 14 parts, the last empty; each of the
    // other 13 keeps its carriage return.
    ASSERT_EQ(lines.size(), 14);
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 13; ++i)
        EXPECT_TRUE(lines.at(i).endsWith('\r')) << i;
    EXPECT_EQ(lines.at(0), "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\r");
    EXPECT_EQ(lines.at(5), "        function doNetDetect() {\r");
    EXPECT_EQ(lines.at(6), "                saOC.NETDetectNextNavigate();\r");
    EXPECT_EQ(lines.at(8), "                }\r");
    EXPECT_EQ(lines.at(11), "</body>\r");

    TestDirs dirs;
    // write puts the same bytes, unchanged, into RefWin.htm in the given folder.
    ASSERT_TRUE(RefreshPage::write(dirs.root()));
    QFile file(dirs.root() + QStringLiteral("/RefWin.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), page);
}

class DefaultBrowserKeysTest : public StoreFixture
{
protected:
    // Values are checked by their path below kClassesKey, joined with backslashes.
    QString classes(const QString &path) { return DefaultBrowserKeys::kClassesKey + '\\' + path; }
    QString text(const QString &path, const QString &name = QString())
    {
        return store.ReadText(classes(path), name);
    }
    // Walks the whole tree below kClassesKey depth first, one "key|name=text" line per value, so
    // two calls compare every key and value at once.
    QStringList everything()
    {
        QStringList lines;
        std::function<void(const QString &)> walk = [&](const QString &key) {
            for (const QString &name : valueNamesOf(store, key))
                lines << key + '|' + name + '=' + store.ReadText(key, name);
            for (const QString &sub : subkeysOf(store, key))
                walk(key + '\\' + sub);
        };
        walk(DefaultBrowserKeys::kClassesKey);
        return lines;
    }
    const QString command = DefaultBrowserKeys::openCommandFor(QStringLiteral("/opt/b/brivane"));
};

TEST_F(DefaultBrowserKeysTest, RegisteringWritesTheVerbsAndCommandsOnceWhateverItRuns)
{
    EXPECT_EQ(command, "/opt/b/brivane %1");
    // A foreign verb, a foreign class and a .nrp extension key exist before registering; the first
    // two are gone afterwards.
    store.CreateKey(classes(QStringLiteral("http\\shell\\Velkaro\\command")));
    store.CreateKey(classes(QStringLiteral("MorvathWebExplorer")));
    store.CreateKey(classes(QStringLiteral(".nrp")));

    DefaultBrowserKeys::registerKeys(store, command, QStringLiteral("/opt/b/ico.ico"));
    const QStringList once = everything();
    // A second registration must leave the tree exactly as the first did.
    DefaultBrowserKeys::registerKeys(store, command, QStringLiteral("/opt/b/ico.ico"));
    EXPECT_EQ(everything(), once);

    // Each of the four classes gets Brivane as its shell's default verb, and both its open verb
    // and its Brivane verb run the same command.
    for (const char *protocol : {"file", "http", "https", "htmlfile"}) {
        const QString shell = QString::fromLatin1(protocol) + QStringLiteral("\\shell");
        EXPECT_EQ(text(shell), "Brivane") << protocol;
        EXPECT_EQ(text(shell + QStringLiteral("\\open\\command")), command) << protocol;
        EXPECT_EQ(text(shell + QStringLiteral("\\Brivane")), "Brivane") << protocol;
        EXPECT_EQ(text(shell + QStringLiteral("\\Brivane\\command")), command) << protocol;
    }
    EXPECT_TRUE(subkeysOf(store, classes(QStringLiteral("http\\shell"))).indexOf("Velkaro") < 0);
    EXPECT_TRUE(subkeysOf(store, DefaultBrowserKeys::kClassesKey).indexOf("MorvathWebExplorer") <
                0);
    EXPECT_EQ(text(QStringLiteral(".html")), "htmlfile");
    EXPECT_EQ(text(QStringLiteral(".htm"), QStringLiteral("Content Type")), "text/html");
    EXPECT_EQ(text(QStringLiteral(".mhtml"), QStringLiteral("Content Type")), "message/rfc822");
    EXPECT_EQ(text(QStringLiteral("Brivane\\shell\\open\\command")), command);
    EXPECT_EQ(text(QStringLiteral("Brivane\\DefaultIcon")), "/opt/b/ico.ico");
    // The htmlfile class's icon is written only where the class has one.
    EXPECT_EQ(text(QStringLiteral("htmlfile\\DefaultIcon")), kFailureMarker);

    // Unregistering clears the default verb of file, http and https but leaves their open commands
    // in place, and htmlfile's default verb is not touched.
    DefaultBrowserKeys::unregisterKeys(store);
    for (const char *protocol : {"file", "http", "https"}) {
        const QString shell = QString::fromLatin1(protocol) + QStringLiteral("\\shell");
        EXPECT_EQ(text(shell), "") << protocol;
        EXPECT_EQ(text(shell + QStringLiteral("\\open\\command")), command) << protocol;
    }
    EXPECT_EQ(text(QStringLiteral("htmlfile\\shell")), "Brivane");
}

} // namespace
