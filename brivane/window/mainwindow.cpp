#include "brivane/window/mainwindow.h"

#include "brivane/collections/blacklistcommand.h"
#include "brivane/collections/groupfile.h"
#include "brivane/controls/addressbar.h"
#include "brivane/controls/addressdragsource.h"
#include "brivane/controls/combinedcompletionsource.h"
#include "brivane/controls/typedurlcompletionsource.h"
#include "brivane/controls/urlautocomplete.h"
#include "brivane/history/historycompletionsource.h"
#include "brivane/language/uilanguage.h"
#include "brivane/options/blacklistmessageboxes.h"
#include "brivane/options/shitlistdialog.h"
#include "brivane/plugins/pluginhost.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/homepages.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/captionrules.h"
#include "brivane/window/closebar.h"
#include "brivane/window/closeundodialog.h"
#include "brivane/window/closeundolist.h"
#include "brivane/window/coolbar.h"
#include "brivane/window/coolbarbands.h"
#include "brivane/window/coolbarpersistence.h"
#include "brivane/window/coolbarstoresettings.h"
#include "brivane/window/hiddenviewkeeper.h"
#include "brivane/window/pageevents.h"
#include "brivane/window/pagelist.h"
#include "brivane/window/progresspicture.h"
#include "brivane/window/speedmeter.h"
#include "brivane/window/splashwindow.h"
#include "brivane/window/tabmanager.h"
#include "brivane/window/tabstrip.h"
#include "brivane/window/tabstripmodel.h"
#include "brivane/window/tabwidthrule.h"
#include "brivane/window/viewarea.h"
#include "brivane/window/viewstack.h"
#include "common/ini/pausems.h"
#include "platform/browserview.h"

#include <QAction>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cstdlib>

namespace {
constexpr int kTimer1Interval = 200;
// A closed tab's page sleeps after a while, and gives up its renderer later.
constexpr std::chrono::seconds kFreezeHiddenAfter{30};
constexpr std::chrono::minutes kDiscardHiddenAfter{5};
// More tabs than this and a close by the user asks first.
constexpr int kTabsBeforeAsking = 6;
constexpr int kStartupEntries = 255;
const QString kNewUrl = QStringLiteral("NewUrl");
} // namespace

MainWindow::MainWindow(SettingsStore &store, Configuration &configuration,
                       BrowserViewFactory &factory, UiLanguage &language, QWidget *parent)
    : QMainWindow(parent), m_store(store), m_configuration(configuration), m_language(language),
      m_model(std::make_unique<TabStripModel>()),
      m_urlSource(std::make_unique<TypedUrlCompletionSource>(store)), m_blacklistStore(store)
{
    setObjectName(QStringLiteral("AMain"));
    resize(1024, 720);
    buildLayout();

    m_tabs = new TabManager(store, factory, *m_model, *m_strip, *m_stack, this);
    m_pageEvents = new PageEvents(store, *m_tabs, m_shitList, m_blacklistStore, this);
    connect(m_pageEvents, &PageEvents::progressReported, m_progress, &ProgressPicture::ProgressPic);
    connect(m_pageEvents, &PageEvents::popUpRefused, this,
            [this](const QString &url, const QString &pattern) {
                m_statusText->setText(m_language.LangText(QStringLiteral("Pop-up blocked:")) +
                                      QLatin1Char(' ') + url + QStringLiteral(" (") + pattern +
                                      QLatin1Char(')'));
            });
    m_menus = MenuBuilder::build(menuBar(), this, *this);
    setActionEnabled("menuUndoClose", false);
    connect(m_tabs, &TabManager::undoCloseEnabledChanged, this,
            [this](bool enabled) { setActionEnabled("menuUndoClose", enabled); });
    m_hiddenViews = new HiddenViewKeeper(kFreezeHiddenAfter, kDiscardHiddenAfter, this);
    connect(m_tabs, &TabManager::viewHidden, m_hiddenViews, &HiddenViewKeeper::viewHidden);
    connect(m_tabs, &TabManager::viewShown, m_hiddenViews, &HiddenViewKeeper::viewShown);
    for (const char *name : {"menuStandardButtons", "menuAddressBar", "menuLinksBar"})
        if (QAction *toggle = m_menus.action(QString::fromLatin1(name)))
            toggle->setChecked(true);
    connect(m_coolBar, &CoolBar::bandVisibilityChanged, this,
            [this](const QString &band, bool shown) {
                const QString name =
                    band == CoolBarBands::Toolbar   ? QStringLiteral("menuStandardButtons")
                    : band == CoolBarBands::Address ? QStringLiteral("menuAddressBar")
                                                    : QStringLiteral("menuLinksBar");
                if (QAction *toggle = m_menus.action(name))
                    toggle->setChecked(shown);
            });
    connect(m_coolBar, &CoolBar::contextMenuRequested, this, [this](const QPoint &pos) {
        if (QMenu *menu = m_menus.menu(QStringLiteral("menuTRmouse")))
            menu->popup(pos);
    });
    connect(m_closeBar, &CloseBar::closeClicked, this, &MainWindow::CloseCurrentTab);
    connect(m_closeBar, &CloseBar::closeAllClicked, this, &MainWindow::CloseAll);

    connect(m_tabs, &TabManager::windowCaptionChanged, this, &QWidget::setWindowTitle);
    connect(m_tabs, &TabManager::layoutRequested, this, &MainWindow::MainResize);
    connect(m_viewArea, &ViewArea::plugInBarResized, this, [this](int twips) {
        m_store.WriteText(Settings::Root, QStringLiteral("PlugInBar"), QString::number(twips));
    });
    connect(m_tabs, &TabManager::addressShown, this, [this](const QString &address) {
        m_address->resetEditState();
        m_address->showAddress(address);
    });
    createHistory();
    connect(m_tabs, &TabManager::viewCreated, this, [this](BrowserView *view) {
        recordHistoryOf(view);
        connect(view, &BrowserView::NavigateComplete2, this, [this](int slot, const QString &url) {
            if (slot == m_tabs->viewSlots().currentSlot())
                m_address->showAddress(url);
        });
    });
    connect(m_pageEvents, &PageEvents::statusTextShown, m_statusText, &QLabel::setText);
    connect(m_address, &AddressBar::addressSubmitted, m_tabs, &TabManager::OpenAddress);
    connect(m_address, &AddressBar::addressSubmittedToCurrentView, this,
            [this](const QString &address) {
                if (BrowserView *current = m_tabs->currentView())
                    current->Navigate(address);
            });
    connect(m_address, &AddressBar::listEntryChosen, m_tabs, &TabManager::focusCurrentView);
    connect(m_strip, &TabStrip::rightButtonReleased, this, [this](const QPoint &pos) {
        if (QMenu *menu = m_menus.menu(QStringLiteral("menuRMouse"))) {
            menu->setDefaultAction(m_menus.action(QStringLiteral("menuRMouseClose")));
            menu->popup(pos);
        }
    });

    m_timer1.setInterval(kTimer1Interval);
    connect(&m_timer1, &QTimer::timeout, this, &MainWindow::handleTimer1);

    m_plugIns = createPlugInHost();
    m_address->setPlugInHooks(m_plugIns->addressEnterHooks());
    m_pageEvents->setNavigationVeto(
        [this](const QString &url) { return m_plugIns->BeforeNavigate(url); });
    connect(m_tabs, &TabManager::currentViewActivated, m_plugIns, &PlugInHost::currentPageChanged);
    connect(m_viewArea, &ViewArea::plugInBarResized, m_plugIns, &PlugInHost::ResizeShownPlugIn);
}

MainWindow::~MainWindow()
{
    // Plug-in objects go while the bar their windows are docked in still exists.
    delete m_plugIns;
}

void MainWindow::buildLayout()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bandRow = new QWidget(central);
    auto *rowLayout = new QHBoxLayout(bandRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    m_coolBar = new CoolBar(bandRow);
    m_address = new AddressBar(m_store, m_coolBar);
    m_coolBar->setBandChild(CoolBarBands::Address, m_address);
    new AddressDragSource(m_coolBar->dragHandle(),
                          [bar = m_address] { return bar->currentText(); });
    m_closeBar = new CloseBar(bandRow);
    rowLayout->addWidget(m_coolBar, 1);
    rowLayout->addWidget(m_closeBar);
    layout->addWidget(bandRow);
    m_bandSettings = std::make_unique<CoolBarStoreSettings>(m_store);
    m_bands = std::make_unique<CoolBarPersistence>(m_coolBar->model(), *m_bandSettings);

    auto *pageArea = new QWidget(central);
    m_pageLayout = new QVBoxLayout(pageArea);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    m_pageLayout->setSpacing(0);
    // The strip fills the page area; the plug-in bar, the splitter and the
    // views live inside its client area.
    m_strip = new TabStrip(*m_model, pageArea);
    m_strip->setObjectName(QStringLiteral("Tb1"));
    m_strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stack = new ViewStack();
    m_viewArea = new ViewArea(m_stack, m_strip);
    m_strip->installEventFilter(this);
    connect(m_strip, &TabStrip::rowCountChanged, this, [this] { MainResize(); });
    m_pageLayout->addWidget(m_strip, 1);
    layout->addWidget(pageArea, 1);
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("SB1"));
    m_progress = new ProgressPicture(statusBar());
    statusBar()->addWidget(m_progress);
    m_statusText = new QLabel(statusBar());
    m_statusText->setObjectName(QStringLiteral("StatusText"));
    statusBar()->addWidget(m_statusText, 1);
    m_onlineTime = new QLabel(statusBar());
    m_onlineTime->setObjectName(QStringLiteral("OnlineTime"));
    statusBar()->addPermanentWidget(m_onlineTime);
    m_speed = new QLabel(statusBar());
    m_speed->setObjectName(QStringLiteral("Speed"));
    statusBar()->addPermanentWidget(m_speed);
    m_speedMeter = new SpeedMeter({}, this);
    connect(m_speedMeter, &SpeedMeter::speedTextChanged, m_speed, &QLabel::setText);
    connect(m_speedMeter, &SpeedMeter::onlineTimeChanged, m_onlineTime, &QLabel::setText);
    m_timer2.setInterval(SpeedMeter::kInterval);
    connect(&m_timer2, &QTimer::timeout, m_speedMeter, &SpeedMeter::tick);
}

void MainWindow::placeTabStrip(bool onTop)
{
    m_strip->setPlacement(onTop ? TabPlacement::Top : TabPlacement::Bottom);
    MainResize();
}

void MainWindow::MainResize()
{
    m_viewArea->setGeometry(m_strip->clientRect());
    m_viewArea->LayoutViewArea();
    m_viewArea->raise();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_strip && event->type() == QEvent::Resize) {
        MainResize();
        m_plugIns->ResizeShownPlugIn();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::load(const QString &status)
{
    if (m_splash)
        m_splash->Load(m_language.LangText(status));
}

void MainWindow::start(const QString &commandLine, SplashWindow *splash)
{
    m_splash = splash;
    m_store.CreateKey(Settings::Root);
    setEnabled(false);
    m_speedMeter->start();
    m_store.WriteText(Settings::Root, QStringLiteral("AppPath"),
                      QCoreApplication::applicationFilePath());
    const QStringList version = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    m_store.WriteText(Settings::Root, QStringLiteral("Ver"),
                      version.value(0) + QLatin1Char('.') + version.value(1) + version.value(2));

    m_language.setMainWindow(this);
    m_language.SetUpLanguages(m_menus.menu(QStringLiteral("menuLanguage")));
    m_address->fillFromHistory();

    m_bands->restoreLayout();
    m_configuration.EnsureDefaults();
    // Later: the standard toolbar is built here.

    m_model->clear();
    load(QStringLiteral("Loading Toolbar ..."));
    // Later: the links bar gets its images here.
    m_tabs->NewTab();
    m_tabs->makeNewestCurrent();

    load(QStringLiteral("Loading Language Files ..."));
    ApplySettings();
    load(QStringLiteral("Loading Setting ..."));
    // Later: the favorites menu.
    load(QStringLiteral("Loading Favorites ..."));
    EnableUrlAutoComplete(m_address, *m_completionSource);
    // Later: the proxy menu.
    setEnabled(true);

    load(QStringLiteral("Loading Browser ..."));
    m_plugIns->startUp(m_menus.menu(QStringLiteral("menuTools")));
    m_tabs->ActivateTab();
    // Later: the floating drop box when "DragTool" is 1.

    load(QStringLiteral("Loading Skin ..."));
    show();
    MainResize();
    m_tabs->FitTabWidths();

    openCommandLine(commandLine);

    load(QStringLiteral("Loading Links ..."));
    // Later: the links bar is filled here.
    load(QStringLiteral("Refresh DeskTop Icon ..."));
    // Later: desktop icon captions when "Transparent" is 1.
    load(QStringLiteral("Load Favorites Folder..."));
    // Later: the favorites folder step.
    if (m_splash) {
        m_splash->close();
        m_splash = nullptr;
    }

    askDefaultBrowser();
    if (m_configuration.number(QStringLiteral("FlashWindow")).failed())
        m_store.WriteNumber(Settings::Root, QStringLiteral("FlashWindow"), 0);
    runStartupList();
    if (m_configuration.isOn(QStringLiteral("OpenHomePageList")))
        openHomePages();
    if (m_store.ReadNumber(Settings::BeforeCloseKey, QStringLiteral("Close")).is(1))
        reopenPageList();

    m_store.WriteNumber(Settings::BeforeCloseKey, QStringLiteral("Close"), 1);
    m_tabs->doubleClickGate().setSettled(true);
    m_timer1.start();
    m_timer2.start();
}

void MainWindow::askDefaultBrowser()
{
    const QString name = QStringLiteral("DefauleBrowser");
    if (!m_configuration.number(name).failed())
        return;
    const auto answer = QMessageBox::information(
        this, m_language.LangText(QStringLiteral("Brivane 2001")),
        m_language.LangText(QStringLiteral("Do you want make Brivane the default browser?")),
        QMessageBox::Yes | QMessageBox::No);
    // Later: Yes also registers the program as the desktop's default browser.
    m_store.WriteNumber(Settings::Root, name, answer == QMessageBox::Yes ? 1 : 0);
}

void MainWindow::openCommandLine(const QString &commandLine)
{
    if (commandLine.isEmpty())
        return;
    if (GroupFile::isGroupFile(commandLine))
        openGroupInNewTabs(commandLine);
    else
        m_tabs->OpenAddress(commandLine);
}

void MainWindow::openGroupInNewTabs(const QString &path)
{
    for (const QString &entry : GroupFile::entries(path)) {
        m_tabs->NewTab();
        if (BrowserView *newest = m_tabs->newestView())
            newest->Navigate2(entry);
    }
}

void MainWindow::runStartupList()
{
    for (int i = 0; i < kStartupEntries; ++i) {
        const QString program =
            m_store.ReadText(Settings::StartupKey, QStringLiteral("EXE%1").arg(i));
        if (!program.isEmpty() && program != kFailureMarker) {
            // A program path, started directly: never through a shell.
            QProcess::startDetached(program, {});
            continue;
        }
        const QString group =
            m_store.ReadText(Settings::StartupKey, QStringLiteral("NRP%1").arg(i));
        if (group.isEmpty() || group == kFailureMarker)
            break;
        for (const QString &entry : GroupFile::entries(group))
            m_tabs->OpenAddress(entry);
    }
}

void MainWindow::reopenPageList()
{
    const QString list = m_store.ReadLongText(Settings::BeforeCloseKey, QStringLiteral("Url"));
    if (list == kFailureMarker)
        return;
    const QStringList addresses = PageList::reopenable(list);
    for (int i = 0; i < addresses.size(); ++i) {
        if (BrowserView *target = m_tabs->view(i + 1))
            target->Navigate(addresses.at(i));
        if (i + 1 < addresses.size())
            m_tabs->NewTab();
    }
}

void MainWindow::openHomePages()
{
    const HomePages homePages(m_store);
    QString loading;
    if (BrowserView *first = m_tabs->view(1)) {
        first->GoHome();
        loading = homePages.startPage();
    }
    for (const QString &page : homePages.list()) {
        // The engine's start page falls back on the first home page: do not
        // open the page that the first tab is already loading a second time.
        if (page == loading) {
            loading.clear();
            continue;
        }
        m_tabs->OpenAddress(page);
        QCoreApplication::processEvents();
    }
}

void MainWindow::ApplySettings()
{
    // Caption prefix.
    const QString tile = m_configuration.text(QStringLiteral("Tile"));
    m_tabs->setCaptionPrefix(CaptionRules::startCaptionPrefix(
        tile == kFailureMarker ? std::nullopt : std::optional<QString>(tile)));
    setWindowTitle(m_tabs->captionPrefix());

    applyWindowRectangle();

    const std::optional<int> bar = storedPlugInBar();
    const bool barOpen = bar && *bar > 0;
    m_viewArea->setPlugInBarWidth(barOpen ? *bar : ViewArea::kClosedWidthTwips);
    setChecked("menuPlugInBar", barOpen);

    // Later: the proxy and download-manager checks.

    m_tabs->setOpenInNewTab(m_configuration.number(QStringLiteral("AlwaysOpenNewTab")).is(1));

    m_bands->applyStoredVisibility();

    const NumberRead style = m_configuration.number(QStringLiteral("TabStyle"));
    if (style.is(1) || style.is(2) || style.is(3))
        m_strip->setTabStyle(static_cast<TabStyle>(*style.value));
    const NumberRead length = m_configuration.number(QStringLiteral("TextChar"));
    if (!length.failed())
        m_tabs->setCaptionLength(*length.value);
    const NumberRead position = m_configuration.number(QStringLiteral("Tabposition"));
    if (position.is(1))
        placeTabStrip(true);
    else if (position.is(0)) {
        placeTabStrip(false);
        m_strip->setTabStyle(TabStyle::Tabs);
    }
    const NumberRead multiRow = m_configuration.number(QStringLiteral("AutoNewLine"));
    if (!multiRow.failed())
        m_strip->setMultiRow(multiRow.is(1));

    // Later: the mail clients before the blacklist; the download managers,
    // external tools, media switches after it.
    m_blacklistStore.LoadBlacklist(m_shitList);
    // Later: the URL groups menu after the language.
    m_language.ApplyLanguage(this);
}

void MainWindow::applyWindowRectangle()
{
    const auto pixels = [this](const char *name) -> std::optional<int> {
        const NumberRead twips = m_configuration.number(QString::fromLatin1(name));
        if (twips.failed())
            return std::nullopt;
        return TabWidthRule::pixelsFromTwips(*twips.value);
    };
    QRect frame = geometry();
    if (const auto left = pixels("WindowLeft"))
        frame.moveLeft(std::max(0, *left));
    if (const auto top = pixels("WindowTop"))
        frame.moveTop(std::max(0, *top));
    if (const auto width = pixels("WindowWidth"); width && *width > 0)
        frame.setWidth(*width);
    if (const auto height = pixels("WindowHeight"); height && *height > 0)
        frame.setHeight(*height);
    setGeometry(frame);
    if (m_configuration.number(QStringLiteral("WindowState")).is(2))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::handleTimer1()
{
    m_plugIns->PollPlugInCommands();
    m_tabs->doubleClickGate().tick();
    handOver();
    writePageList();
}

void MainWindow::handOver()
{
    const QString handed = m_store.ReadLongText(Settings::Root, kNewUrl);
    if (handed.isEmpty() || handed == kFailureMarker)
        return;
    // Cleared first, so an entry that fails to open is not opened again and again.
    m_store.WriteText(Settings::Root, kNewUrl, QString());
    if (GroupFile::isGroupFile(handed))
        openGroupInNewTabs(handed);
    else
        m_tabs->OpenAddress(handed);
    activateWindow();
    raise();
}

void MainWindow::writePageList()
{
    QStringList addresses;
    for (int index = 0; index < m_model->count(); ++index) {
        BrowserView *tabView = m_tabs->view(m_model->tag(index));
        addresses.append(tabView ? tabView->LocationURL() : QString());
    }
    const QString list = PageList::build(addresses);
    if (list == m_lastPageList)
        return;
    m_store.WriteText(Settings::BeforeCloseKey, QStringLiteral("Url"), list);
    m_lastPageList = list;
}

void MainWindow::PauseWithEvents(int milliseconds)
{
    PauseMs(milliseconds, [this] { endIfClosed(); });
}

void MainWindow::endIfClosed()
{
    if (!m_ending)
        return;
    if (m_endProgram)
        m_endProgram();
    else
        std::_Exit(0); // everything was saved by the closing sequence
}

void MainWindow::closeFromSystem()
{
    m_closeSource = CloseSource::System;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_ending) {
        event->accept();
        return;
    }
    if (m_closeSource == CloseSource::User && m_model->count() > kTabsBeforeAsking) {
        const auto answer =
            QMessageBox::information(this, m_language.LangText(QStringLiteral("Brivane 2001")),
                                     m_language.LangText(QStringLiteral("Are you sure?")),
                                     QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            m_saveOnExit = false;
            event->ignore();
            return;
        }
    }
    m_timer1.stop();
    m_plugIns->NowClose();
    writePageList();
    const bool keepPages = m_closeSource == CloseSource::System || m_saveOnExit;
    m_store.WriteNumber(Settings::BeforeCloseKey, QStringLiteral("Close"), keepPages ? 1 : 0);

    saveWindowRectangle();
    m_bands->saveLayout();
    m_coolBar->hide();
    if (m_shitListDialog)
        m_shitListDialog->close();
    if (m_closeUndoDialog)
        m_closeUndoDialog->close();

    m_ending = true;
    event->accept();
}

void MainWindow::saveWindowRectangle()
{
    const QString &root = Settings::Root;
    if (isMaximized()) {
        m_store.WriteNumber(root, QStringLiteral("WindowState"), 2);
        return;
    }
    if (isMinimized())
        showNormal();
    const QRect frame = geometry();
    m_store.WriteNumber(root, QStringLiteral("WindowLeft"),
                        TabWidthRule::twipsFromPixels(frame.left()));
    m_store.WriteNumber(root, QStringLiteral("WindowTop"),
                        TabWidthRule::twipsFromPixels(frame.top()));
    m_store.WriteNumber(root, QStringLiteral("WindowWidth"),
                        TabWidthRule::twipsFromPixels(frame.width()));
    m_store.WriteNumber(root, QStringLiteral("WindowHeight"),
                        TabWidthRule::twipsFromPixels(frame.height()));
    m_store.WriteNumber(root, QStringLiteral("WindowState"), 0);
}

void MainWindow::NewBlankTab()
{
    m_tabs->NewTab();
}

void MainWindow::NewCurrentTab()
{
    m_tabs->newTabWithCurrentAddress();
}

void MainWindow::NewHomeTab()
{
    m_tabs->newTabWithHomePage();
}

void MainWindow::NewClipboardTab()
{
    m_tabs->newTabWithAddress(QApplication::clipboard()->text());
}

void MainWindow::CloseCurrentTab()
{
    m_tabs->CloseTab();
}

void MainWindow::CloseAll()
{
    m_tabs->CloseAllTabs();
}

void MainWindow::Exit()
{
    close();
}

void MainWindow::ExitAndSave()
{
    m_saveOnExit = true;
    close();
}

void MainWindow::toggleBand(const QString &band, const char *actionName)
{
    const bool shown = m_bands->toggleBand(band);
    if (QAction *toggle = m_menus.action(QString::fromLatin1(actionName)))
        toggle->setChecked(shown);
}

void MainWindow::setChecked(const char *actionName, bool checked)
{
    if (QAction *action = m_menus.action(QString::fromLatin1(actionName)))
        action->setChecked(checked);
}

std::optional<int> MainWindow::storedPlugInBar() const
{
    bool numeric = false;
    const int twips = m_configuration.text(QStringLiteral("PlugInBar")).toInt(&numeric);
    return numeric ? std::optional<int>(twips) : std::nullopt;
}

void MainWindow::TogglePlugInBar()
{
    m_plugIns->TogglePlugInBar();
}

void MainWindow::ToggleFullScreen()
{
    setEnabled(false);
    if (!m_fullScreen.active) {
        m_fullScreen.wasMaximized = isMaximized();
        if (m_fullScreen.wasMaximized)
            showNormal();
        m_fullScreen.normalGeometry = geometry();
        setWindowFlag(Qt::FramelessWindowHint, true);
        const QScreen *screen = this->screen();
        setGeometry(screen ? screen->geometry() : geometry());
        m_fullScreen.active = true;
        show();
    } else {
        setWindowFlag(Qt::FramelessWindowHint, false);
        m_fullScreen.active = false;
        setGeometry(m_fullScreen.normalGeometry);
        show();
        if (m_fullScreen.wasMaximized)
            showMaximized();
    }
    m_tabs->setFullScreen(m_fullScreen.active);
    setChecked("menuFullScreen", m_fullScreen.active);
    MainResize();
    setEnabled(true);
    activateWindow();
    m_tabs->focusCurrentView();
}

void MainWindow::Boss()
{
    showMinimized();
    setWindowTitle(QStringLiteral("Microsoft Word ..."));
}

void MainWindow::setActionEnabled(const char *actionName, bool enabled)
{
    if (QAction *action = m_menus.action(QString::fromLatin1(actionName)))
        action->setEnabled(enabled);
}

void MainWindow::UndoClose()
{
    if (!m_closeUndoDialog) {
        m_closeUndoDialog = new CloseUndoDialog(
            [this] {
                return CloseUndoList(m_tabs->viewSlots(),
                                     [this](int slot) { return m_tabs->view(slot); })
                    .entries();
            },
            [this](int slot) { m_tabs->restoreView(slot); }, m_language, this);
        m_closeUndoDialog->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_closeUndoDialog->show();
    m_closeUndoDialog->raise();
    m_closeUndoDialog->activateWindow();
}

void MainWindow::ToggleStatusFilter()
{
    setChecked("menuStatusFilter", m_pageEvents->statusFilter().toggle());
}

void MainWindow::FocusAddressBar()
{
    m_address->focusAndSelectAll();
}

void MainWindow::ClearAddresses()
{
    m_address->clearTypedAddresses();
}

void MainWindow::AddToBlacklist()
{
    BrowserView *current = m_tabs->currentView();
    BlacklistCommand command(
        m_shitList, m_blacklistStore, BlacklistMessageBoxes::create(this, m_language),
        [this](const QString &text) { return m_language.LangText(text); },
        [this] { m_tabs->CloseTab(); });
    command.AddPageToBlacklist(current ? current->LocationURL() : QString(),
                               current ? current->documentTitle() : QString());
}

void MainWindow::OrganizeBlacklist()
{
    if (!m_shitListDialog)
        m_shitListDialog =
            new ShitListDialog(m_store, m_language, m_shitList, this, [this](QLineEdit *field) {
                EnableUrlAutoComplete(field, *m_urlSource);
            });
    m_shitListDialog->show();
    m_shitListDialog->raise();
    m_shitListDialog->activateWindow();
}

void MainWindow::ToggleToolbarBand()
{
    toggleBand(CoolBarBands::Toolbar, "menuStandardButtons");
}

void MainWindow::ToggleAddressBand()
{
    toggleBand(CoolBarBands::Address, "menuAddressBar");
}

void MainWindow::ToggleLinksBand()
{
    toggleBand(CoolBarBands::Links, "menuLinksBar");
}

void MainWindow::GoBack()
{
    m_tabs->goBack();
}

void MainWindow::GoForward()
{
    m_tabs->goForward();
}

void MainWindow::GoHomePage()
{
    m_tabs->goHome();
}

void MainWindow::StopCurrent()
{
    m_tabs->stop();
}

void MainWindow::StopAll()
{
    m_tabs->StopAll();
}

void MainWindow::RefreshCurrent()
{
    m_tabs->refresh();
}

void MainWindow::RefreshAll()
{
    m_tabs->RefreshAll();
}

void MainWindow::PreviousTab()
{
    m_tabs->previousTab();
}

void MainWindow::NextTab()
{
    m_tabs->nextTab();
}
