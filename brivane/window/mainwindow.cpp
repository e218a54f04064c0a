#include "brivane/window/mainwindow.h"

#include "brivane/settings/configuration.h"
#include "brivane/settings/homepages.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/captionrules.h"
#include "brivane/window/pageevents.h"
#include "brivane/window/tabmanager.h"
#include "brivane/window/tabstrip.h"
#include "brivane/window/tabstripmodel.h"
#include "brivane/window/tabwidthrule.h"
#include "brivane/window/viewstack.h"
#include "platform/browserview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
constexpr int kTimer1Interval = 200;
}

MainWindow::MainWindow(SettingsStore &store, Configuration &configuration,
                       BrowserViewFactory &factory, QWidget *parent)
    : QMainWindow(parent), m_store(store), m_configuration(configuration),
      m_model(std::make_unique<TabStripModel>())
{
    setObjectName(QStringLiteral("AMain"));
    resize(1024, 720);
    buildLayout();

    m_tabs = new TabManager(store, factory, *m_model, *m_strip, *m_stack, this);
    m_pageEvents = new PageEvents(store, *m_tabs, this);
    m_menus = MenuBuilder::build(menuBar(), this, *this);

    connect(m_tabs, &TabManager::windowCaptionChanged, this, &QWidget::setWindowTitle);
    connect(m_tabs, &TabManager::addressShown, m_address, &QLineEdit::setText);
    connect(m_tabs, &TabManager::viewCreated, this, [this](BrowserView *view) {
        connect(view, &BrowserView::NavigateComplete2, this, [this](int slot, const QString &url) {
            if (slot == m_tabs->viewSlots().currentSlot() && !m_address->hasFocus())
                m_address->setText(url);
        });
    });
    connect(m_pageEvents, &PageEvents::statusTextShown, m_statusText, &QLabel::setText);
    connect(m_address, &QLineEdit::returnPressed, this,
            [this] { m_tabs->OpenAddress(m_address->text()); });
    connect(m_strip, &TabStrip::rightButtonReleased, this, [this](const QPoint &pos) {
        if (QMenu *menu = m_menus.menu(QStringLiteral("menuRMouse"))) {
            menu->setDefaultAction(m_menus.action(QStringLiteral("menuRMouseClose")));
            menu->popup(pos);
        }
    });

    m_timer1.setInterval(kTimer1Interval);
    connect(&m_timer1, &QTimer::timeout, this, &MainWindow::handleTimer1);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildLayout()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *addressRow = new QWidget(central);
    auto *rowLayout = new QHBoxLayout(addressRow);
    rowLayout->setContentsMargins(4, 2, 4, 2);
    auto *caption = new QLabel(QStringLiteral("Address:  "), addressRow);
    caption->setObjectName(QStringLiteral("AddressCaption"));
    m_address = new QLineEdit(addressRow);
    m_address->setObjectName(QStringLiteral("URLText"));
    m_address->setClearButtonEnabled(true);
    rowLayout->addWidget(caption);
    rowLayout->addWidget(m_address, 1);
    layout->addWidget(addressRow);

    auto *pageArea = new QWidget(central);
    m_pageLayout = new QVBoxLayout(pageArea);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    m_pageLayout->setSpacing(0);
    m_strip = new TabStrip(*m_model, pageArea);
    m_strip->setObjectName(QStringLiteral("Tb1"));
    m_strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_stack = new ViewStack(pageArea);
    m_pageLayout->addWidget(m_stack, 1);
    placeTabStrip(false);
    layout->addWidget(pageArea, 1);
    setCentralWidget(central);

    statusBar()->setObjectName(QStringLiteral("SB1"));
    m_statusText = new QLabel(statusBar());
    m_statusText->setObjectName(QStringLiteral("StatusText"));
    statusBar()->addWidget(m_statusText, 1);
}

void MainWindow::placeTabStrip(bool onTop)
{
    m_pageLayout->removeWidget(m_strip);
    m_pageLayout->insertWidget(onTop ? 0 : 1, m_strip);
    m_strip->setPlacement(onTop ? TabPlacement::Top : TabPlacement::Bottom);
}

void MainWindow::start(const QString &commandLine)
{
    m_configuration.EnsureDefaults();

    m_model->clear();
    m_tabs->NewTab();
    m_tabs->makeNewestCurrent();
    ApplySettings();
    show();
    m_tabs->ActivateTab();
    m_tabs->FitTabWidths();

    if (!commandLine.isEmpty())
        m_tabs->OpenAddress(commandLine);
    if (m_configuration.isOn(QStringLiteral("OpenHomePageList")))
        openHomePages();

    m_tabs->doubleClickGate().setSettled(true);
    m_timer1.start();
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

    // Later: the plug-in bar width, the proxy and download-manager checks.

    m_tabs->setOpenInNewTab(m_configuration.number(QStringLiteral("AlwaysOpenNewTab")).is(1));

    // Later: the tool bands' visibility.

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

    // Later: the menus and lists other parts own (mail clients, blacklist,
    // download managers, external tools, media switches, the language, groups).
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
    m_tabs->doubleClickGate().tick();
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
