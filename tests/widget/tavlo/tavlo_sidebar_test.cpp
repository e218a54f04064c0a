// Tavlo against the host's side of the protocol: found through its
// descriptor, docked into a plug-in bar container, searching several engines
// whose addresses reach the host one by one, and closing through the command
// channel. Only the protocol is used to reach it, as the host does.

#include "brivane/plugins/plugincall.h"
#include "brivane/plugins/plugincommandchannel.h"
#include "brivane/plugins/pluginlibraries.h"
#include "brivane/plugins/pluginprotocol.h"
#include "brivane/plugins/pluginscanner.h"
#include "brivane/plugins/plugintable.h"
#include "common/appsettings/appsettings.h"
#include "tests/support/eventwait.h"
#include "tests/support/testdirs.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>

namespace {

class TavloSideBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // host is a plain top-level widget, and bar is a 184 by 600 child at its left that serves
        // as the plug-in bar container.
        host.resize(800, 600);
        bar = new QWidget(&host);
        bar->setGeometry(0, 0, 184, 600);
        host.show();
        // The libraries are registered before the scan so that the scanner can make the object
        // named by the descriptor.
        libraries.RegisterPlugInLibraries(builtBinDir() + QStringLiteral("/PlugIn"));
        const QList<ScannedPlugIn> found =
            PlugInScanner(libraries, table)
                .ScanPlugIns(builtBinDir() + QStringLiteral("/PlugIn"), ScanMode::StartUp,
                             {qlonglong(host.winId()), qlonglong(bar->winId())});
        // The built folder's only descriptor becomes slot 1 and the side-bar slot.
        ASSERT_EQ(table.sideBarSlot, 1) << "Tavlo is the one descriptor of the built folder";
        ASSERT_EQ(found.first().menuName, QStringLiteral("Brivane &ExBar"));
        tavlo = table.at(1);
        connect();
    }
    // NowClose is sent before the fixture's widgets are destroyed.
    void TearDown() override { PlugInProtocol::NowClose(tavlo); }

    void connect()
    {
        // Every 200 ms a fresh channel polls the table, as the host does: opened addresses are
        // appended to opened, the bar's state is read from barOpen and toggled on close, and the
        // current page is always empty.
        m_tick.setInterval(200);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            PlugInCommandChannel(table, {[this](const QString &a) { opened.append(a); },
                                         [this] { return barOpen; }, [this] { barOpen = !barOpen; },
                                         [] { return CurrentPage{}; }})
                .PollPlugInCommands();
        });
        m_tick.start();
    }

    QWidget *window() const
    {
        // The form is searched among all widgets by object name because it may be docked in bar or
        // shown as a top-level pop-up.
        for (QWidget *widget : QApplication::allWidgets())
            if (widget->objectName() == QLatin1String("frmMain"))
                return widget;
        return nullptr;
    }
    template <typename T> T *control(const char *name) const
    {
        return window() ? window()->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }
    QString setting(const char *key) const
    {
        // Reads the plug-in's own stored values from the default settings folder, for the given
        // key.
        return AppSettings(AppSettings::defaultFolder())
            .GetAppSetting(QStringLiteral("Brivane2001PlugIn"), QStringLiteral("ExBrivane"),
                           QString::fromLatin1(key));
    }
    void chooseLanguage(int index) const
    {
        QComboBox *list = control<QComboBox>("Combo1");
        list->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so the signal is raised by hand.
        Q_EMIT list->activated(index);
    }
    QTreeWidgetItem *engine(int category, int row) const
    {
        return control<QTreeWidget>("Tv1")->topLevelItem(category)->child(row);
    }

    TestDirs dirs;
    QWidget host;
    QWidget *bar = nullptr;
    PlugInLibraries libraries;
    PlugInTable table;
    QObject *tavlo = nullptr;
    QStringList opened;
    // Starts true, so the first ClosePlugInBar the poll handles turns it false.
    bool barOpen = true;

private:
    // Started by connect and polled for the whole test.
    QTimer m_tick;
};

TEST_F(TavloSideBar, OpenPlugInToolDocksTheSearchPageAndTheHostSizesIt)
{
    ASSERT_TRUE(PlugInProtocol::OpenPlugInTool(tavlo));
    ASSERT_TRUE(window());
    EXPECT_EQ(window()->parentWidget(), bar);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(control<QTabWidget>("Tbs1")->currentWidget()->objectName(),
              QStringLiteral("ZSearch"));
    // The bar's pixel size times 15 is passed in, and the form takes back exactly 184 by 600
    // pixels at the bar's corner.
    PlugInProtocol::PlugInBarResize(tavlo, 184 * 15, 600 * 15);
    EXPECT_EQ(window()->geometry(), QRect(0, 0, 184, 600));
    // Both buttons refuse keyboard focus.
    EXPECT_EQ(control<QPushButton>("Command1")->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(control<QPushButton>("SearchButton")->focusPolicy(), Qt::NoFocus);

    // First load ever: no language, no engines, and a search raises nothing.
    EXPECT_EQ(control<QComboBox>("Combo1")->currentIndex(), -1);
    // The stored "-1" matches the combo's index of -1 before any choice.
    EXPECT_EQ(setting("Setting"), QStringLiteral("-1"));
    EXPECT_EQ(control<QTreeWidget>("Tv1")->topLevelItemCount(), 0);
}

TEST_F(TavloSideBar, AssistiveTechnologySeesTheLoadedSideBarAsANamedPaneOfItsPages)
{
    ASSERT_TRUE(PlugInProtocol::OpenPlugInTool(tavlo));
    ASSERT_TRUE(window());
    // The library brought its own description along: nothing of the host's.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(window());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Pane);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Side Bar"));
    bool holdsPages = false;
    for (int i = 0; i < iface->childCount(); ++i)
        holdsPages |= iface->child(i)->role() == QAccessible::PageTabList ||
                      iface->child(i)->object() == control<QTabWidget>("Tbs1");
    EXPECT_TRUE(holdsPages);
}

TEST_F(TavloSideBar, EachShowingIsAFreshLoadOnItsPage)
{
    // Each case pairs a protocol member with the page it must show; favorites and HTML search both
    // land on ZFov.
    const struct
    {
        const char *member;
        const char *page;
    } cases[] = {{"OpenFov", "ZFov"}, {"OpenHtmlSearch", "ZFov"}, {"OpenSearch", "ZSearch"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member);
        // NowClose before each call, so each showing starts from a closed form.
        PlugInProtocol::NowClose(tavlo);
        ASSERT_TRUE(PlugInCall::invoke(tavlo, c.member));
        EXPECT_EQ(control<QTabWidget>("Tbs1")->currentWidget()->objectName(),
                  QString::fromLatin1(c.page));
    }
    // The favorites page shows the favorites folder's root, read at once
    // (the test's favorites folder is empty).
    PlugInProtocol::NowClose(tavlo);
    PlugInCall::invoke(tavlo, "OpenFov");
    const QTreeWidget *favorites = control<QTreeWidget>("TV");
    ASSERT_EQ(favorites->topLevelItemCount(), 1);
    EXPECT_EQ(favorites->topLevelItem(0)->text(0), QStringLiteral("Favorites"));
    EXPECT_EQ(favorites->topLevelItem(0)->childCount(), 0);
}

TEST_F(TavloSideBar, ThreeCheckedEnginesReachTheHostInTableOrderNoneLost)
{
    PlugInProtocol::OpenPlugInTool(tavlo);
    // Choosing a language fills the engine tree and stores its index as Setting.
    chooseLanguage(1);
    EXPECT_EQ(setting("Setting"), QStringLiteral("1"));
    QTreeWidgetItem *english = control<QTreeWidget>("Tv1")->topLevelItem(0);
    // Checking a category checks all 17 of its engines, and unchecking it clears them again, up to
    // the last row.
    english->setCheckState(0, Qt::Checked);
    EXPECT_EQ(english->childCount(), 17);
    for (int row = 0; row < english->childCount(); ++row)
        ASSERT_EQ(english->child(row)->checkState(0), Qt::Checked) << row;
    english->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(engine(0, 16)->checkState(0), Qt::Unchecked);

    engine(0, 0)->setCheckState(0, Qt::Checked); // Yahoo!
    engine(0, 2)->setCheckState(0, Qt::Checked); // AltaVista
    engine(1, 3)->setCheckState(0, Qt::Checked); // Tucows
    QLineEdit *query = control<QLineEdit>("Text1");
    // "R&D" checks the percent-encoding: & becomes %26 in every address.
    query->setText(QStringLiteral("R&D"));
    QTest::keyClick(query, Qt::Key_Return);
    // The addresses arrive one by one over several polls; wait for three, then check that there
    // are no more and that their order is kept.
    ASSERT_TRUE(waitInEventLoop([this] { return opened.size() >= 3; }, 3000)) << opened.size();
    ASSERT_EQ(opened.size(), 3);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("/bin/search?p=R%26D")));
    EXPECT_TRUE(opened[1].endsWith(QStringLiteral("&fmt=.&q=R%26D")));
    EXPECT_TRUE(opened[2].endsWith(
        QStringLiteral("/perl/tucowsSearch?word=R%26D&key=all&do=search&platform=win95")));
    // Once the last address has been taken, the command property is empty, so nothing is left
    // unsent.
    EXPECT_EQ(PlugInCall::property(tavlo, "BrivaneCommand")->toString(), QString());
}

TEST_F(TavloSideBar, TheCloseButtonClosesTheBarAtTheNextTick)
{
    PlugInProtocol::OpenPlugInTool(tavlo);
    // This size is stored on close as Width 3000 and Height 6000, and the next docked load opens
    // at 3000/15 by 6000/15, which is 200 by 400.
    PlugInProtocol::PlugInBarResize(tavlo, 3000, 6000);
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    // The click hides the form at once and only posts ClosePlugInBar; barOpen flips at a later
    // tick.
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(PlugInCall::property(tavlo, "BrivaneCommand")->toString(),
              QStringLiteral("ClosePlugInBar"));
    EXPECT_EQ(setting("Width"), QStringLiteral("3000"));
    EXPECT_EQ(setting("Height"), QStringLiteral("6000"));
    ASSERT_TRUE(waitInEventLoop([this] { return !barOpen; }, 1000));
    // The poll clears the command after acting on it.
    EXPECT_EQ(PlugInCall::property(tavlo, "BrivaneCommand")->toString(), QString());

    // The next docked load starts with the stored size.
    PlugInProtocol::OpenPlugInTool(tavlo);
    EXPECT_EQ(window()->size(), QSize(200, 400));
}

TEST_F(TavloSideBar, ThePopUpClosesWhenAnotherWindowBecomesActive)
{
    // The pop-up's place is traced below: x centres the form on 5000, y is 200 below 3000, and the
    // height is 4000; all in the units passed, divided by 15. With a 200 px width, x = (5000 -
    // 1500) / 15 = 233.
    PlugInProtocol::MenuFov(tavlo, 5000, 3000, 4000);
    ASSERT_TRUE(window());
    EXPECT_TRUE(window()->isWindow());
    EXPECT_TRUE(window()->isVisible());
    const int width = window()->width();
    EXPECT_EQ(window()->geometry(),
              QRect((5000 - width * 15 / 2) / 15, 3200 / 15, width, 4000 / 15));
    EXPECT_EQ(control<QTabWidget>("Tbs1")->currentWidget()->objectName(), QStringLiteral("ZFov"));
    // Wait until the pop-up is active so that activating another window below is a real change of
    // focus.
    ASSERT_TRUE(waitInEventLoop([this] { return window()->isActiveWindow(); }, 1000));

    QWidget other;
    other.show();
    // Losing activation hides the pop-up, stores its width times 15, and posts ClosePlugInBar,
    // which a tick turns into barOpen false.
    other.activateWindow();
    ASSERT_TRUE(waitInEventLoop([this] { return !window()->isVisible(); }, 2000));
    EXPECT_EQ(setting("Width"), QString::number(width * 15));
    EXPECT_TRUE(waitInEventLoop([this] { return !barOpen; }, 1000))
        << "the closing pop-up asks the host to close its bar too";
}

TEST_F(TavloSideBar, TheHistoryTabShowsTheFolderBackGoesBackAndALinkOutOpensInTheHost)
{
    // Links as the user clicks them: the engine skips, going back, a page
    // that navigated away without a user's gesture.
    const QString folder = QFileInfo(dirs.store()).absolutePath() + QStringLiteral("/History");
    dirs.writeFile(QStringLiteral("config/History/index.html"),
                   "<title>index</title><style>a{position:fixed;left:0;right:0;height:50%}</style>"
                   "<a id=day href='today.html' style='top:0'>Today</a>"
                   "<a id=out href='http://127.0.0.1:9/visited?a=1' style='bottom:0'>visited</a>");
    dirs.writeFile(QStringLiteral("config/History/today.html"), "<title>today</title>");

    // OpenHor shows page Picture1, which holds a web view.
    ASSERT_TRUE(PlugInCall::invoke(tavlo, "OpenHor"));
    PlugInProtocol::PlugInBarResize(tavlo, 184 * 15, 600 * 15);
    EXPECT_EQ(control<QTabWidget>("Tbs1")->currentWidget()->objectName(),
              QStringLiteral("Picture1"));
    auto *view = control<QWebEngineView>("WebBrowser1");
    ASSERT_TRUE(view);
    const auto showing = [view](const char *title) {
        // Loading is asynchronous, so titles are waited for, up to 10000 ms.
        return waitInEventLoop([&] { return view->title() == QLatin1String(title); }, 10000);
    };
    // Clicks again until it took: a click before the page is laid out is lost.
    const auto clickUntil = [view](QPoint at, const std::function<bool()> &done) {
        QElapsedTimer sinceClick;
        return waitInEventLoop(
            [&] {
                // Clicks go to the view's focus proxy, which takes input for the web content; the
                // first click is sent at once, later ones at most every 300 ms.
                if (view->focusProxy() && (!sinceClick.isValid() || sinceClick.elapsed() > 300)) {
                    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, at);
                    sinceClick.start();
                }
                return done();
            },
            10000);
    };
    ASSERT_TRUE(showing("index")) << view->url().toString().toStdString();
    EXPECT_EQ(view->url(), QUrl::fromLocalFile(folder + QStringLiteral("/index.html")));
    // The view fills its page below Back, down to the page's bottom.
    const auto *page = control<QWidget>("Picture1");
    EXPECT_EQ(view->geometry().bottom(), page->rect().bottom());
    EXPECT_GT(view->height(), page->height() / 2 + 10);

    // A page of the history folder opens in the side bar itself...
    ASSERT_TRUE(clickUntil({20, 20}, [view] { return view->title() == QLatin1String("today"); }));
    // A page inside the history folder stays in the side bar, so nothing reaches the host.
    EXPECT_TRUE(opened.isEmpty());
    // Command2 takes the view back to index.
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    ASSERT_TRUE(showing("index"));

    // ...a visited address opens in the host, and the side bar stays put.
    ASSERT_TRUE(clickUntil({20, view->height() - 20}, [this] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringList{QStringLiteral("http://127.0.0.1:9/visited?a=1")});
    // After 200 ms the view still shows index, so the outside link did not navigate it.
    QTest::qWait(200);
    EXPECT_EQ(view->title(), QStringLiteral("index"));
}

} // namespace
