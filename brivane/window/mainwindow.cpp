#include "brivane/window/mainwindow.h"

#include "brivane/collections/blacklistcommand.h"
#include "brivane/collections/groupfile.h"
#include "brivane/controls/addressbar.h"
#include "brivane/controls/addressdragsource.h"
#include "brivane/controls/combinedcompletionsource.h"
#include "brivane/controls/typedurlcompletionsource.h"
#include "brivane/controls/urlautocomplete.h"
#include "brivane/desktop/abouttexts.h"
#include "brivane/desktop/quicktextstore.h"
#include "brivane/history/historycompletionsource.h"
#include "brivane/language/uilanguage.h"
#include "brivane/options/blacklistmessageboxes.h"
#include "brivane/options/lumogroupsdialog.h"
#include "brivane/options/shitlistdialog.h"
#include "brivane/plugins/pluginhost.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/homepages.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/closeundo/closeundodialog.h"
#include "brivane/window/closeundo/closeundolist.h"
#include "brivane/window/closeundo/hiddenviewkeeper.h"
#include "brivane/window/externalprograms.h"
#include "brivane/window/layout/closebar.h"
#include "brivane/window/layout/coolbar.h"
#include "brivane/window/layout/coolbarbands.h"
#include "brivane/window/layout/coolbarpersistence.h"
#include "brivane/window/layout/coolbarstoresettings.h"
#include "brivane/window/layout/fullscreencontroller.h"
#include "brivane/window/layout/viewarea.h"
#include "brivane/window/pageevents.h"
#include "brivane/window/session/sessionkeeper.h"
#include "brivane/window/session/splashwindow.h"
#include "brivane/window/session/windowrectangle.h"
#include "brivane/window/status/progresspicture.h"
#include "brivane/window/status/speedmeter.h"
#include "brivane/window/tabs/captionrules.h"
#include "brivane/window/tabs/tabmanager.h"
#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabstripmodel.h"
#include "brivane/window/tabs/tabwidthrule.h"
#include "brivane/window/tabs/viewstack.h"
#include "brivane/window/toolbar/custtoolbar.h"
#include "brivane/window/toolbar/standardtoolbar.h"
#include "brivane/window/toolbar/toolbarbuttonset.h"
#include "common/wait/pausems.h"
#include "platform/browserview.h"
#include "platform/runningdownloads.h"

#include <QAction>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cstdlib>
#include <utility>

namespace {
constexpr int kTimer1Interval = 200;
// A closed tab's page sleeps as it leaves the strip (its scripts, requests
// and sound stop; it resumes at once), and gives up its renderer later.
constexpr std::chrono::seconds kFreezeHiddenAfter{0};
constexpr std::chrono::minutes kDiscardHiddenAfter{5};
// More tabs than this and a close by the user asks first.
constexpr int kTabsBeforeAsking = 6;
constexpr int kStartupEntries = 255;
// Reopened pages wait for the current tab's page at most this long.
constexpr std::chrono::seconds kReopenedPagesWaitAtMost{10};
// Questions inside questions: more than this is not a real case.
constexpr int kModalDepthLimit = 8;
} // namespace

MainWindow::MainWindow(SettingsStore &store, Configuration &configuration,
                       BrowserViewFactory &factory, UiLanguage &language, QWidget *parent)
    : QMainWindow(parent), m_store(store), m_configuration(configuration), m_language(language),
      m_model(std::make_unique<TabStripModel>()),
      m_urlSource(std::make_unique<TypedUrlCompletionSource>(store)), m_blacklistStore(store),
      m_viewFactory(factory)
{
    setObjectName(QStringLiteral("AMain"));
    resize(1024, 720);
    buildLayout();

    m_tabs = new TabManager(configuration, factory, *m_model, *m_strip, *m_stack, this);
    m_pageEvents = new PageEvents(configuration, *m_tabs, m_shitList, m_blacklistStore, this);
    connect(m_pageEvents, &PageEvents::progressReported, m_progress, &ProgressPicture::ProgressPic);
    connect(m_pageEvents, &PageEvents::popUpRefused, this,
            [this](const QString &url, const QString &pattern) {
                m_statusText->setText(m_language.LangText(QStringLiteral("Pop-up blocked:")) +
                                      QLatin1Char(' ') + url + QStringLiteral(" (") + pattern +
                                      QLatin1Char(')'));
            });
    connect(m_tabs, &TabManager::addressRefused, this, [this](const QString &address) {
        m_statusText->setText(m_language.LangText(QStringLiteral("Script address not opened:")) +
                              QLatin1Char(' ') + address);
    });
    connect(m_tabs, &TabManager::specialFileRefused, this, [this](const QString &address) {
        m_statusText->setText(m_language.LangText(QStringLiteral("Not a file to open:")) +
                              QLatin1Char(' ') + address);
    });
    m_menus = MenuBuilder::build(menuBar(), this, *this, *m_tabs);
    createCollectionMenus();
    createToolbar();
    setActionEnabled(&CommandTarget::UndoClose, false);
    connect(m_tabs, &TabManager::undoCloseEnabledChanged, this,
            [this](bool enabled) { setActionEnabled(&CommandTarget::UndoClose, enabled); });
    m_hiddenViews = new HiddenViewKeeper(kFreezeHiddenAfter, kDiscardHiddenAfter, this);
    connect(m_tabs, &TabManager::viewHidden, m_hiddenViews, &HiddenViewKeeper::viewHidden);
    connect(m_tabs, &TabManager::viewShown, m_hiddenViews, &HiddenViewKeeper::viewShown);
    for (WindowHandler toggle :
         {&CommandTarget::ToggleToolbarBand, &CommandTarget::ToggleAddressBand,
          &CommandTarget::ToggleLinksBand})
        setChecked(toggle, true);
    connect(m_coolBar, &CoolBar::bandVisibilityChanged, this,
            [this](const QString &band, bool shown) {
                setChecked(band == CoolBarBands::Toolbar   ? &CommandTarget::ToggleToolbarBand
                           : band == CoolBarBands::Address ? &CommandTarget::ToggleAddressBand
                                                           : &CommandTarget::ToggleLinksBand,
                           shown);
            });
    connect(m_coolBar, &CoolBar::contextMenuRequested, this, &MainWindow::showToolbarMenu);
    connect(m_closeBar, &CloseBar::closeClicked, m_tabs, &TabManager::CloseTab);
    connect(m_closeBar, &CloseBar::closeAllClicked, m_tabs, &TabManager::CloseAllTabs);

    connect(m_tabs, &TabManager::windowCaptionChanged, this, &QWidget::setWindowTitle);
    connect(m_tabs, &TabManager::layoutRequested, this, &MainWindow::MainResize);
    connect(m_viewArea, &ViewArea::plugInBarResized, this, [this](int twips) {
        m_configuration.write(Settings::PlugInBar, QString::number(twips));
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
    connect(m_pageEvents, &PageEvents::statusTextWithdrawn, this, [this](const QString &text) {
        if (m_statusText->text() == text)
            m_statusText->clear();
    });
    connect(m_address, &AddressBar::addressSubmitted, m_tabs, &TabManager::OpenAddress);
    connect(m_address, &AddressBar::addressSubmittedToCurrentView, m_tabs,
            &TabManager::navigateCurrent);
    connect(m_address, &AddressBar::listEntryChosen, m_tabs, &TabManager::focusCurrentView);
    connect(m_strip, &TabStrip::rightButtonReleased, this, [this](const QPoint &pos) {
        if (QMenu *menu = m_menus.menu(QStringLiteral("menuRMouse"))) {
            menu->setDefaultAction(m_menus.action(QStringLiteral("menuRMouseClose")));
            menu->popup(pos);
        }
    });

    m_timer1.setInterval(kTimer1Interval);
    connect(&m_timer1, &QTimer::timeout, this, &MainWindow::handleTimer1);

    setUpPageCommands();
    m_plugIns = createPlugInHost();
    m_address->setPlugInHooks(m_plugIns->addressEnterHooks());
    m_pageEvents->setNavigationVeto([this](int slot, const QString &url) {
        // The pages the program starts with are under way before the
        // plug-ins load; one the engine asks about in a pause of the
        // start-up waits for them, so that they may refuse it too.
        if (!m_plugInsStarted) {
            m_heldNavigations.append({slot, url});
            return true;
        }
        return m_plugIns->BeforeNavigate(url);
    });
    connect(m_tabs, &TabManager::currentViewActivated, m_plugIns, &PlugInHost::currentPageChanged);
    connect(m_viewArea, &ViewArea::plugInBarResized, m_plugIns, &PlugInHost::ResizeShownPlugIn);
    createExternalPrograms();
    m_session = std::make_unique<SessionKeeper>(m_store, [this] {
        QStringList addresses;
        for (int index = 0; index < m_model->count(); ++index)
            addresses.append(m_tabs->addressToKeep(m_model->tag(index)));
        return addresses;
    });
    m_rectangle = std::make_unique<WindowRectangleStore>(m_configuration);
    m_fullScreen = std::make_unique<FullScreenController>(*this);
    buildStartup();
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
    // The progress picture only shows once a page loads: the status text
    // keeps room for it, or the status bar would grow then and squeeze the
    // page just as the engine lays it out.
    m_statusText->setMinimumHeight(m_progress->sizeHint().height());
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

void MainWindow::buildStartup()
{
    StartupSequence &s = m_startup;
    s.append(QStringLiteral("store"), [this] {
        m_store.CreateKey(Settings::Root);
        setEnabled(false);
        m_speedMeter->start();
        m_configuration.write(Settings::AppPath, QCoreApplication::applicationFilePath());
        m_configuration.write(Settings::Ver,
                              AboutTexts::versionText(QCoreApplication::applicationVersion()));
    });
    s.append(QStringLiteral("language"), [this] {
        m_language.setMainWindow(this);
        m_language.SetUpLanguages(m_menus.menu(QStringLiteral("menuStLanguage")));
        m_language.setToolbarRebuild([this] { BuildToolbarFromSettings(); });
    });
    s.append(QStringLiteral("typed addresses"), [this] { m_address->fillFromHistory(); });
    s.append(QStringLiteral("band layout"), [this] { m_bands->restoreLayout(); });
    s.append(QStringLiteral("defaults"), [this] { m_configuration.EnsureDefaults(); });
    s.append(QStringLiteral("toolbar"), [this] {
        m_model->clear();
        load(QStringLiteral("Loading Toolbar ..."));
        m_toolbar->setButtonSet(ToolbarButtonSet::load(m_store));
        BuildToolbarFromSettings();
    });
    s.append(QStringLiteral("first tab"), [this] {
        m_tabs->NewTab();
        m_tabs->makeNewestCurrent();
    });
    // The pages the program was started with load while the rest of the
    // window is built: nothing of it is drawn before the event loop runs.
    // The blacklist is read first: the answer to the first page's navigation
    // request may come in any pause for events.
    s.append(QStringLiteral("command line"), [this] {
        m_blacklistStore.LoadBlacklist(m_shitList);
        // After an unclean end the previous pages take the first tabs; what
        // the program was started with then opens after them.
        const bool opening =
            !m_session->reopenPending() && openCommandLine(std::exchange(m_commandLine, QString()));
        // Some page must be under way before the plug-ins give the window
        // native children (the engine's widget cannot join it after that)
        // and before the window is first shown (it would be made anew, a
        // flicker, when the page's drawing surface joins). Only when nothing
        // else opens does the first tab load the blank page for it: a blank
        // page that no address follows keeps a renderer of its own.
        if (!opening) {
            if (BrowserView *first = m_tabs->currentView())
                first->Navigate(QString());
        }
    });
    s.append(QStringLiteral("settings"), [this] {
        load(QStringLiteral("Loading Language Files ..."));
        ApplySettings();
        load(QStringLiteral("Loading Setting ..."));
    });
    s.append(QStringLiteral("favorites menu"), [this] {
        BuildFavoritesMenu();
        load(QStringLiteral("Loading Favorites ..."));
    });
    s.append(QStringLiteral("address completion"), [this] {
        EnableUrlAutoComplete(m_address, *m_completionSource);
        RebuildProxyMenu();
        setEnabled(true);
    });
    s.append(QStringLiteral("plug-ins"), [this] {
        load(QStringLiteral("Loading Browser ..."));
        m_plugIns->startUp(m_menus.menu(QStringLiteral("menuTools")));
        m_plugInsStarted = true;
        for (const auto &[slot, url] : std::exchange(m_heldNavigations, {}))
            if (BrowserView *view = m_tabs->view(slot))
                view->Navigate(url);
        m_tabs->ActivateTab();
    });
    s.append(QStringLiteral("external programs"), [this] { loadExternalPrograms(); });
    s.append(QStringLiteral("drop box"), [this] {
        if (m_configuration.isOn(Settings::DragTool))
            ToggleDropBox();
    });
    // The links bar is filled before the window shows: filled, it is taller,
    // and every change of the page area's size after the page's drawing
    // surface exists makes the engine draw it anew.
    s.append(QStringLiteral("links bar"), [this] {
        load(QStringLiteral("Loading Links ..."));
        BuildLinksBar();
    });
    s.append(QStringLiteral("skin"), [this] {
        load(QStringLiteral("Loading Skin ..."));
        loadSkins();
        // The page's drawing surface is made at the size the page has when it
        // first shows, and made again at each change: the pages show once the
        // window has taken its final layout.
        QWidget *pages = m_viewArea->browserBox();
        const QPointer<QWidget> focused = focusWidget();
        pages->hide();
        show();
        settleLayout();
        pages->show();
        if (focused && pages->isAncestorOf(focused))
            focused->setFocus();
        m_shown = true;
        MainResize();
        m_tabs->FitTabWidths();
    });
    s.append(QStringLiteral("desktop icons"), [this] { refreshDesktopIcons(); });
    s.append(QStringLiteral("favorites folder"), [this] {
        load(QStringLiteral("Load Favorites Folder..."));
        BuildFavoritesFolderMenu();
        if (m_splash) {
            m_splash->close();
            m_splash = nullptr;
        }
    });
    s.append(QStringLiteral("default browser"), [this] {
        askDefaultBrowser();
        if (m_configuration.read(Settings::FlashWindow).failed())
            m_configuration.write(Settings::FlashWindow, 0);
    });
    s.append(QStringLiteral("start-up list"), [this] { runStartupList(); });
    s.append(QStringLiteral("home pages"), [this] {
        if (m_configuration.isOn(Settings::OpenHomePageList))
            openHomePages();
    });
    s.append(QStringLiteral("previous pages"), [this] {
        if (m_session->reopenPending())
            reopenPageList();
        if (!m_commandLine.isEmpty()) {
            m_tabs->NewTab();
            m_tabs->makeNewestCurrent();
            openCommandLine(std::exchange(m_commandLine, QString()));
        }
    });
    // Once it is known which tab is current: it loads first, the rest after it.
    s.append(QStringLiteral("load reopened pages"),
             [this] { m_tabs->loadWaitingAfterCurrent(kReopenedPagesWaitAtMost); });
    s.append(QStringLiteral("timers"), [this] {
        m_session->startWriting();
        m_session->markRunning();
        m_timer1.start();
        m_timer2.start();
    });
    // The steps above leave layout requests for the event loop, whose first
    // pass comes only after the engine has started: the window would be drawn
    // and the first page laid out at a passing size, then again at its own.
    s.append(QStringLiteral("layout"), [] { settleLayout(); });
}

void MainWindow::settleLayout()
{
    // A layout that changes its size asks its parent's on the next pass.
    constexpr int kNestingDepth = 8;
    for (int pass = 0; pass < kNestingDepth; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void MainWindow::start(const QString &commandLine, SplashWindow *splash)
{
    m_splash = splash;
    m_commandLine = commandLine;
    m_starting = true;
    m_startup.run([this] { return !m_ending; });
    m_starting = false;
}

void MainWindow::askDefaultBrowser()
{
    if (!m_configuration.read(Settings::DefauleBrowser).failed())
        return;
    const auto answer = QMessageBox::information(
        this, m_language.LangText(QStringLiteral("Brivane 2001")),
        m_language.LangText(QStringLiteral("Do you want make Brivane the default browser?")),
        QMessageBox::Yes | QMessageBox::No);
    // A close request took the question away: it was not answered.
    if (m_ending)
        return;
    if (answer == QMessageBox::Yes)
        RegisterAsDefaultBrowser();
    m_configuration.write(Settings::DefauleBrowser, answer == QMessageBox::Yes ? 1 : 0);
}

bool MainWindow::openCommandLine(const QString &commandLine)
{
    if (commandLine.isEmpty())
        return false;
    if (GroupFile::isGroupFile(commandLine))
        return openGroupInNewTabs(commandLine);
    if (!m_tabs->mayOpenFromOutside(commandLine))
        return false;
    m_tabs->OpenAddress(commandLine);
    return true;
}

bool MainWindow::openGroupInNewTabs(const QString &path)
{
    bool opened = false;
    for (const QString &entry : GroupFile::entries(path)) {
        if (!m_tabs->mayOpenFromOutside(entry))
            continue;
        m_tabs->NewTab();
        if (BrowserView *newest = m_tabs->newestView()) {
            newest->Navigate2(entry);
            opened = true;
        }
    }
    return opened;
}

void MainWindow::runStartupList()
{
    for (int i = 0; i < kStartupEntries; ++i) {
        const QString program =
            m_store.ReadLongText(Settings::StartupKey, QStringLiteral("EXE%1").arg(i));
        if (!program.isEmpty() && program != kFailureMarker) {
            runStoredCommandLine(program);
            continue;
        }
        const QString group =
            m_store.ReadLongText(Settings::StartupKey, QStringLiteral("NRP%1").arg(i));
        if (group.isEmpty() || group == kFailureMarker)
            break;
        for (const QString &entry : GroupFile::entries(group))
            m_tabs->openFromOutside(entry);
    }
}

void MainWindow::reopenPageList()
{
    QStringList addresses = m_session->pagesToReopen();
    addresses.removeIf([this](const QString &page) { return !m_tabs->mayOpenFromOutside(page); });
    // After two crashed reopenings of these pages one of them may be what
    // ends the program: the tabs come back, and each loads when chosen.
    const bool holdPages = !addresses.isEmpty() && m_session->reopenWithoutLoading();
    for (int i = 0; i < addresses.size(); ++i) {
        if (i > 0)
            m_tabs->NewTab();
        // Otherwise every tab waits for the one that ends up current (see
        // the "load reopened pages" step).
        if (holdPages)
            m_tabs->deferAddress(i + 1, addresses.at(i));
        else
            m_tabs->deferUntilCurrentLoaded(i + 1, addresses.at(i));
    }
    if (holdPages)
        m_statusText->setText(m_language.LangText(QStringLiteral(
            "The last two runs ended while reopening these pages: choose a tab to load it.")));
}

void MainWindow::openHomePages()
{
    const HomePages homePages(m_store);
    // What the start was asked to open (the command line, the start-up list)
    // may be in the first tab already: it stays there, and its tab stays the
    // current one. The home pages then take tabs of their own, as they do
    // when the previous run's pages come back.
    BrowserView *first = m_tabs->view(1);
    const QString firstAddress = first ? first->addressToKeep() : QString();
    const bool firstTaken = !firstAddress.isEmpty() && firstAddress != QLatin1String("about:blank");
    const int current = m_tabs->viewSlots().currentSlot();
    const auto inNewTab = [this] {
        m_tabs->NewTab();
        return m_tabs->newestView();
    };
    QString loading;
    if (BrowserView *home = firstTaken ? inNewTab() : first) {
        home->GoHome();
        loading = homePages.startPage();
    }
    for (const QString &page : homePages.list()) {
        // The engine's start page falls back on the first home page: do not
        // open the page that the home tab is already loading a second time.
        if (page == loading) {
            loading.clear();
            continue;
        }
        if (!firstTaken)
            m_tabs->OpenAddress(page);
        else if (BrowserView *newest = inNewTab())
            newest->Navigate(page);
        QCoreApplication::processEvents();
    }
    if (firstTaken && m_tabs->viewSlots().currentSlot() != current)
        m_tabs->selectTab(m_tabs->TabOfSlot(current));
}

void MainWindow::ApplySettings()
{
    // Caption prefix.
    const QString tile = m_configuration.read(Settings::Tile);
    m_tabs->setCaptionPrefix(CaptionRules::startCaptionPrefix(
        tile == kFailureMarker ? std::nullopt : std::optional<QString>(tile)));
    setWindowTitle(m_tabs->captionPrefix());

    m_rectangle->restore(*this);

    const std::optional<int> bar = m_configuration.plugInBar();
    const bool barOpen = bar && *bar > 0;
    m_viewArea->setPlugInBarWidth(
        barOpen ? ViewArea::limitedBarWidth(*bar, TabWidthRule::twipsFromPixels(width()))
                : ViewArea::kClosedWidthTwips);
    setChecked(&CommandTarget::TogglePlugInBar, barOpen);

    // "&Use Proxy", "&Work Offline" and the media entries as last left.
    applyInternetMarks();
    markDownloadManager();

    m_tabs->setOpenInNewTab(m_configuration.isOn(Settings::AlwaysOpenNewTab));

    m_bands->applyStoredVisibility();

    const NumberRead style = m_configuration.read(Settings::TabStyle);
    if (style.is(1) || style.is(2) || style.is(3))
        m_strip->setTabStyle(static_cast<TabStyle>(*style.value));
    const NumberRead length = m_configuration.read(Settings::TextChar);
    if (!length.failed())
        m_tabs->setCaptionLength(*length.value);
    const NumberRead position = m_configuration.read(Settings::Tabposition);
    if (position.is(1))
        placeTabStrip(true);
    else if (position.is(0)) {
        placeTabStrip(false);
        m_strip->setTabStyle(TabStyle::Tabs);
    }
    const NumberRead multiRow = m_configuration.read(Settings::AutoNewLine);
    if (!multiRow.failed())
        m_strip->setMultiRow(multiRow.is(1));

    // The download managers and the external tools follow once the plug-in
    // libraries are registered (loadExternalPrograms).
    loadMailPrograms();
    m_language.ApplyLanguage(this);
    RebuildGroupsMenu();
}

void MainWindow::handleTimer1()
{
    m_plugIns->PollPlugInCommands();
    m_tabs->doubleClickGate().tick();
    handOver();
    m_session->writePageList();
}

void MainWindow::handOver()
{
    const std::optional<QString> handed = m_session->takeHandOver();
    if (!handed)
        return;
    openCommandLine(*handed);
    // The user asked for this window: bring it up, out of the task bar if need be.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::PauseWithEvents(int milliseconds)
{
    PauseMs(milliseconds, [this] { endIfClosed(); });
}

void MainWindow::endIfClosed()
{
    if (m_ending)
        endProgram();
}

void MainWindow::closeFromSystem()
{
    if (m_ending) {
        // Asked again after the window has closed: nothing is left to save.
        endProgram();
        return;
    }
    m_closeSource = CloseSource::System;
    // A question of the start-up (or any other) would keep the program
    // waiting for an answer no one will give: take it away first.
    for (int i = 0; i < kModalDepthLimit; ++i) {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            break;
        dialog->reject();
        dialog->hide();
    }
    close();
}

void MainWindow::endProgram()
{
    if (m_endProgram)
        m_endProgram();
    else
        std::_Exit(0); // everything was saved by the closing sequence
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_ending) {
        event->accept();
        return;
    }
    // The pages answer first ("leave this page?"); the close comes back once they agreed.
    if (m_closeSource == CloseSource::User && !m_tabs->pagesAgreeToClose([this] { close(); })) {
        event->ignore();
        return;
    }
    if (m_closeSource == CloseSource::User && !m_starting && !userAgreesToClose()) {
        m_saveOnExit = false;
        event->ignore();
        return;
    }
    m_timer1.stop();
    m_plugIns->NowClose();
    m_session->writePageList();
    m_session->markClosed(m_closeSource == CloseSource::System || m_saveOnExit);

    // Before the window was first shown it still holds the defaults, not
    // the user's place and bands: saving them would lose the stored ones.
    if (m_shown) {
        m_rectangle->save(*this, m_fullScreen->placementBefore());
        m_bands->saveLayout();
    }
    m_coolBar->hide();
    if (m_shitListDialog)
        m_shitListDialog->close();
    if (m_closeUndoDialog)
        m_closeUndoDialog->close();
    if (m_groupsDialog)
        m_groupsDialog->close();
    if (m_custToolbar)
        m_custToolbar->close();
    closeDesktopCompanions();
    // Nothing of the program may stay behind its main window: a download
    // left running would keep a window up, and the program with it.
    if (m_downloads)
        m_downloads->endDownloads();

    m_ending = true;
    event->accept();
}

bool MainWindow::userAgreesToClose()
{
    // One question at most: a download under way is what the user stands to lose.
    QString question;
    if (m_downloads && m_downloads->downloadsInProgress() > 0)
        question = QStringLiteral("A download is still in progress. Exit anyway?");
    else if (m_model->count() > kTabsBeforeAsking)
        question = QStringLiteral("Are you sure?");
    else
        return true;
    const auto answer =
        QMessageBox::information(this, m_language.LangText(QStringLiteral("Brivane 2001")),
                                 m_language.LangText(question), QMessageBox::Yes | QMessageBox::No);
    // A close by the system takes the question away and goes on as its own
    // (its own close request cannot reach a window that is closing already).
    return answer == QMessageBox::Yes || m_closeSource == CloseSource::System;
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

void MainWindow::toggleBand(const QString &band, WindowHandler toggle)
{
    setChecked(toggle, m_bands->toggleBand(band));
}

void MainWindow::setChecked(WindowHandler command, bool checked)
{
    if (QAction *action = m_menus.action(command))
        action->setChecked(checked);
}

void MainWindow::TogglePlugInBar()
{
    m_plugIns->TogglePlugInBar();
}

bool MainWindow::isFullScreenMode() const
{
    return m_fullScreen->active();
}

void MainWindow::ToggleFullScreen()
{
    setEnabled(false);
    const bool on = m_fullScreen->toggle();
    m_tabs->setFullScreen(on);
    setChecked(&CommandTarget::ToggleFullScreen, on);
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

void MainWindow::setActionEnabled(WindowHandler command, bool enabled)
{
    if (QAction *action = m_menus.action(command))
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
    setChecked(&CommandTarget::ToggleStatusFilter, m_pageEvents->statusFilter().toggle());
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
    toggleBand(CoolBarBands::Toolbar, &CommandTarget::ToggleToolbarBand);
}

void MainWindow::ToggleAddressBand()
{
    toggleBand(CoolBarBands::Address, &CommandTarget::ToggleAddressBand);
}

void MainWindow::ToggleLinksBand()
{
    toggleBand(CoolBarBands::Links, &CommandTarget::ToggleLinksBand);
}
