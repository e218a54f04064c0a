// The internet settings' menus on the main window with a recording engine:
// the Proxy menu's marks and store values, the refused long address, the
// marks at start, the refresh page, and the missing network settings tool.

#include "brivane/settings/internetsettings.h"
#include "platform/enginesettings.h"
#include "platform/runtimepaths.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/qtprinters.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

// Records every apply call with its refresh kind and counts cookie clears, so tests can check what
// reached the engine. refreshing() always reports false.
class RecordingEngine : public EngineSettingsTarget
{
public:
    void apply(const EngineSettings &settings, Refresh refresh) override
    {
        applied.append({settings, refresh});
    }
    bool refreshing() const override { return false; }
    void clearCookies() override { ++cookiesCleared; }

    QList<std::pair<EngineSettings, Refresh>> applied;
    int cookiesCleared = 0;
};

class InternetSettingsWidgetTest : public MainWindowFixture
{
protected:
    // The engine is attached after start. The start-state test expects exactly one apply
    // afterwards, so attaching pushes the current settings once.
    void startWithEngine()
    {
        start();
        window->setEngineSettings(&engine);
    }

    QAction *action(const char *name) { return window->menus().action(QString::fromLatin1(name)); }

    // The Proxy menu as one line: entries by caption, "*" for a mark, "-"
    // for the separator.
    QString proxyMenu()
    {
        QStringList entries;
        for (QAction *entry : window->menus().menu(QStringLiteral("MenuProxy"))->actions())
            entries << (entry->isSeparator() ? QStringLiteral("-")
                                             : entry->text() + (entry->isChecked() ? "*" : ""));
        return entries.join(QLatin1Char(' '));
    }

    void writeProxies(const QStringList &proxies)
    {
        // The key is deleted and recreated so that entries from an earlier write do not linger
        // past the new list's length.
        store->DeleteKey(Settings::ProxyKey);
        store->CreateKey(Settings::ProxyKey);
        for (int i = 0; i < proxies.size(); ++i)
            store->WriteText(Settings::ProxyKey, QStringLiteral("Porxy%1").arg(i), proxies.at(i));
    }

    // Answers the next message box; shownMessage() is then its text.
    void answerMessage()
    {
        // The text is shared through a pointer because the timer lambda runs later, inside the
        // message box's own modal loop. If no modal box is up when the timer fires, nothing is
        // recorded and shownMessage() stays empty.
        auto shown = std::make_shared<QString>();
        QTimer::singleShot(0, [shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                *shown = box->text();
                box->accept();
            }
        });
        m_shown = shown;
    }
    // This is empty when answerMessage was never called.
    QString shownMessage() const { return m_shown ? *m_shown : QString(); }

    QString engineValue(const char *name)
    {
        return store->ReadText(InternetSettings::kInternetSettingsKey, QString::fromLatin1(name));
    }

    RecordingEngine engine;
    std::shared_ptr<QString> m_shown;
};

TEST_F(InternetSettingsWidgetTest, ChoosingAProxyMarksItAndUseProxyAndSwitchesTheEngine)
{
    writeProxies({QStringLiteral("first:80"), QStringLiteral("second:3128")});
    startWithEngine();
    // The menu holds "&Use Proxy", a separator, then one entry per stored address. Index 2 is
    // therefore first:80 and index 3 is second:3128.
    EXPECT_EQ(proxyMenu(), "&Use Proxy - first:80 second:3128");

    // Index 3 picks second:3128. That marks both the entry and Use Proxy, and the address goes to
    // the configuration, the store and the engine.
    window->ProxyMenuClick(3);
    EXPECT_EQ(proxyMenu(), "&Use Proxy* - first:80 second:3128*");
    EXPECT_EQ(configuration->text(QStringLiteral("ProxyIPTempAddress")), "second:3128");
    // The configuration keeps -1 while the proxy is on and 0 once it is off, as checked further
    // down.
    EXPECT_TRUE(configuration->number(QStringLiteral("ProxyEnabled")).is(-1));
    EXPECT_EQ(engineValue("ProxyServer"), "second:3128");
    ASSERT_FALSE(engine.applied.isEmpty());
    EXPECT_TRUE(engine.applied.last().first.proxyOn);
    EXPECT_EQ(engine.applied.last().first.proxyAddress, "second:3128");
    // A proxy change asks the engine to refresh the page, unlike the media switches, which
    // broadcast.
    EXPECT_EQ(engine.applied.last().second, EngineSettingsTarget::Refresh::Page);
    EXPECT_TRUE(QFileInfo::exists(RuntimePaths::writableProgramFolder() + "/RefWin.htm"));

    // The menu entry itself: its own toggle and the handler agree.
    action("Proxy")->trigger();
    EXPECT_EQ(proxyMenu(), "&Use Proxy - first:80 second:3128*");
    EXPECT_TRUE(configuration->number(QStringLiteral("ProxyEnabled")).is(0));
    EXPECT_EQ(engineValue("ProxyServer"), "second:3128");
    EXPECT_FALSE(engine.applied.last().first.proxyOn);
    // Turning the proxy back on reuses the address still marked in the menu.
    action("Proxy")->trigger();
    EXPECT_TRUE(engine.applied.last().first.proxyOn);
    EXPECT_EQ(engine.applied.last().first.proxyAddress, "second:3128");

    // The options dialog's OK: the stored list again, without marks.
    writeProxies({QStringLiteral("third:8080")});
    // The rebuild re-reads the store. The Use Proxy mark stays because the proxy is still on,
    // while the new entry starts unmarked.
    window->RebuildProxyMenu();
    EXPECT_EQ(proxyMenu(), "&Use Proxy* - third:8080");
    // After the rebuild, index 2 is third:8080, the only stored address.
    window->ProxyMenuClick(2);
    EXPECT_EQ(engineValue("ProxyServer"), "third:8080");
}

TEST_F(InternetSettingsWidgetTest, AnAddressTooLongForTheBlockIsRefusedAndChangesNothing)
{
    // The address is 17 + 240 = 257 characters long, over the 255 limit named in the refusal
    // message.
    const QString tooLong = QStringLiteral("proxy.example:80/") + QString(240, QLatin1Char('p'));
    writeProxies({QStringLiteral("kept:80"), tooLong});
    startWithEngine();
    // Choosing kept:80 first gives a known state, and a count of applies, to compare against after
    // the refusal.
    window->ProxyMenuClick(2);
    const qsizetype applies = engine.applied.size();

    // The answer is armed before the click because the modal box blocks inside ProxyMenuClick.
    answerMessage();
    window->ProxyMenuClick(3);
    EXPECT_TRUE(shownMessage().contains(QLatin1String("shorter than 255 characters")));
    // The refused entry stays in the menu unmarked, while kept:80 keeps its mark.
    EXPECT_EQ(proxyMenu(), QStringLiteral("&Use Proxy* - kept:80* ") + tooLong);
    EXPECT_EQ(configuration->text(QStringLiteral("ProxyIPTempAddress")), "kept:80");
    EXPECT_EQ(engineValue("ProxyServer"), "kept:80");
    EXPECT_EQ(engine.applied.size(), applies);
}

TEST_F(InternetSettingsWidgetTest, TheStoredStateMarksTheEntriesAtStartAndReachesTheEngine)
{
    // This state is written to the store before start, so the window reads it while starting up.
    InternetSettings internet(*store);
    internet.setOffline(true);
    internet.setMedia(InternetSettings::Media::Images, false);
    internet.setMedia(InternetSettings::Media::Animations, false);
    internet.setProxyMarked(true);
    startWithEngine();
    EXPECT_TRUE(action("menuOffline")->isChecked());
    EXPECT_TRUE(action("Proxy")->isChecked());
    EXPECT_FALSE(action("menuLoadImages")->isChecked());
    // Videos and sounds were never switched off, so they start checked.
    EXPECT_TRUE(action("menuLoadViedos")->isChecked());
    EXPECT_TRUE(action("menuLoadSounds")->isChecked());
    EXPECT_FALSE(action("menuLoadAnimations")->isChecked());
    ASSERT_EQ(engine.applied.size(), 1);
    EXPECT_TRUE(engine.applied.first().first.offline);
    EXPECT_FALSE(engine.applied.first().first.images);

    action("menuLoadImages")->trigger();
    EXPECT_TRUE(action("menuLoadImages")->isChecked());
    EXPECT_EQ(store->ReadText(Settings::EngineMainKey, QStringLiteral("Display Inline Images")),
              "yes");
    EXPECT_TRUE(engine.applied.last().first.images);
    // Media switches reach the engine as a broadcast refresh, while going offline or online
    // refreshes only the page.
    EXPECT_EQ(engine.applied.last().second, EngineSettingsTarget::Refresh::Broadcast);
    action("menuLoadViedos")->trigger();
    EXPECT_FALSE(action("menuLoadViedos")->isChecked());
    EXPECT_FALSE(engine.applied.last().first.videos);

    action("menuOffline")->trigger();
    EXPECT_FALSE(action("menuOffline")->isChecked());
    EXPECT_TRUE(store
                    ->ReadNumber(InternetSettings::kInternetSettingsKey,
                                 QStringLiteral("GlobalUserOffline"))
                    .is(0));
    EXPECT_FALSE(engine.applied.last().first.offline);
    EXPECT_EQ(engine.applied.last().second, EngineSettingsTarget::Refresh::Page);

    action("menuCookies")->trigger();
    EXPECT_EQ(engine.cookiesCleared, 1);
}

TEST_F(InternetSettingsWidgetTest, TheEntriesStandWhereTheOptionsMenuPutsThem)
{
    start();
    QStringList shown;
    // Separators are shown as "-", submenus by their menu's object name, and other entries by the
    // action's own name. indexOf lets other entries stand before or after each expected run.
    for (QAction *entry : window->menus().menu(QStringLiteral("menuOptions"))->actions())
        shown << (entry->isSeparator() ? QStringLiteral("-")
                  : entry->menu()      ? entry->menu()->objectName()
                                       : entry->objectName());
    const QString options = shown.join(QLatin1Char(' '));
    EXPECT_NE(options.indexOf(QLatin1String(
                  "menuClear - MenuProxy menuDownload - menuLoadImages menuLoadViedos "
                  "menuLoadSounds menuLoadAnimations - menuShitList")),
              -1)
        << options.toStdString();
    EXPECT_NE(
        options.indexOf(QLatin1String("- menuDefauleBrowser - menuStLanguage - menuInternetOptions")),
        -1)
        << options.toStdString();
    QStringList clear;
    for (QAction *entry : window->menus().menu(QStringLiteral("menuClear"))->actions())
        clear << entry->objectName();
    EXPECT_EQ(clear.join(QLatin1Char(' ')), "menuAddresses menuClearHistory menuCookies");
}

TEST_F(InternetSettingsWidgetTest, InternetOptionsWithoutANetworkToolSaysSo)
{
    startWithEngine();
    bool launched = true;
    // The launcher reads `launched` by reference, so changing the flag changes the outcome of the
    // next trigger.
    window->setInternetOptionsLauncher([&launched] { return launched; });
    answerMessage();
    action("menuInternetOptions")->trigger();
    // On success no box appears. Processing events lets the pending timer fire and find nothing,
    // so the next answerMessage starts clean.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownMessage(), "");

    launched = false;
    answerMessage();
    action("menuInternetOptions")->trigger();
    // No event processing is needed here, because the failure box's own modal loop runs the timer
    // that answers it.
    EXPECT_EQ(shownMessage(), "LaunchInternetControlPanel failed!");
}

} // namespace
