/*
 * Connects the main window, reached through PlugInHostSite, to the plug-ins in the table. startUp
 * registers libraries, turns off plug-ins an interrupted start left behind, scans, and builds the
 * Tools items, whose item numbers double as table slots. The 200 ms poll serves each slot's
 * command under the start guard and ends the guarded start after kStartPolls polls. The bar's open
 * or closed state is read from the layout's width. Its remembered width is stored positive while
 * open and negated while closed. shownSlot names the plug-in that receives resizes, with 0 meaning
 * none.
 */
#include "brivane/plugins/pluginhost.h"

#include "brivane/plugins/pluginbarwidths.h"
#include "brivane/plugins/plugincall.h"
#include "brivane/plugins/pluginstartguard.h"
#include "common/controls/coolbutton.h"
#include "common/windowhandle/windowhandle.h"

#include <QAction>
#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

namespace {

// Screen coordinates for MenuFov are twips, like every other size.
constexpr int kTwipsPerPixel = 15;
// Subtracted from the favorites pop-up's height in ShowFavoritesList.
constexpr int kListMarginTwips = 190;
// The bar's two buttons, in pixels (120, 120 and 120, 600 twips; 1935 x 375).
constexpr int kButtonLeft = 8;
constexpr int kSecondButtonTop = 40;
constexpr int kButtonWidth = 129;
constexpr int kButtonHeight = 25;

// An unknown key gives null, and ShowSideBarPage then does nothing.
const char *sideBarMethod(const QString &key)
{
    if (key == PlugInHost::kKeySearch)
        return "OpenSearch";
    if (key == PlugInHost::kKeyFavorites)
        return "OpenFov";
    if (key == PlugInHost::kKeyHistory)
        return "OpenHor";
    return nullptr;
}

} // namespace

// m_table and m_site are declared before m_channel, so both exist when the channel takes a
// reference to the table and copies the site's callbacks.
PlugInHost::PlugInHost(PlugInHostSite site, QString folder, QObject *parent)
    : QObject(parent), m_site(std::move(site)), m_folder(std::move(folder)),
      m_channel(m_table, {m_site.openAddress, [this] { return barOpen(); },
                          [this] { TogglePlugInBar(); }, m_site.currentPage})
{
    // What the bar shows while no plug-in window covers it.
    const auto button = [this](const QString &name, const QString &text, int top) {
        auto *created = new CoolButton(text, m_site.plugInBox);
        created->setObjectName(name);
        created->setGeometry(kButtonLeft, top, kButtonWidth, kButtonHeight);
        return created;
    };
    QPushButton *open =
        button(QStringLiteral("OpenPlugButton"), QStringLiteral("Open Plug-Ins"), kButtonLeft);
    // m_toolsMenu stays null until startUp, so a click before then does nothing; otherwise the
    // menu pops up just below the button.
    connect(open, &QPushButton::clicked, this, [this, open] {
        if (m_toolsMenu)
            m_toolsMenu->popup(open->mapToGlobal(QPoint(0, open->height())));
    });
    QPushButton *close = button(QStringLiteral("ClosePlugBarButton"),
                                QStringLiteral("Close PlugIn Bar"), kSecondButtonTop);
    connect(close, &QPushButton::clicked, this, &PlugInHost::TogglePlugInBar);
}

PlugInHost::~PlugInHost() = default;

PlugInHandles PlugInHost::handles() const
{
    // Handles of our own, not native window ids: a native window for the bar
    // would not be drawn inside the window's OpenGL composition on X11.
    return {WindowHandle::of(m_site.mainWindow), WindowHandle::of(m_site.plugInBox)};
}

void PlugInHost::startUp(QMenu *tools)
{
    m_toolsMenu = tools;
    m_libraries.RegisterPlugInLibraries(m_folder);
    // Turned off before anything is called, so a start that ends again
    // before the message is seen still leaves them out.
    m_startGuard = std::make_unique<PlugInStartGuard>(m_site.startMarkFile);
    // The names are descriptor file names, and they are matched against each scanned descriptor's
    // file name below.
    const QStringList interrupted = m_startGuard->interrupted();
    for (const QString &name : interrupted)
        m_site.setTurnedOff(name, true);
    // The guard is passed to the scanner, so calls into plug-ins during the start-up scan are
    // watched; listScan passes none.
    const QList<ScannedPlugIn> found =
        PlugInScanner(m_libraries, m_table, m_site.isTurnedOff, m_startGuard.get())
            .ScanPlugIns(m_folder, ScanMode::StartUp, handles());
    rememberSlots(found);

    tools->addSeparator();
    QAction *empty = tools->addAction(QStringLiteral("(Empty)"));
    empty->setObjectName(QStringLiteral("PlugTools0"));
    m_tools = {empty};
    for (const ScannedPlugIn &plugIn : found) {
        // Item numbers start at 1 because item 0 is the placeholder; OpenPlugInFromMenu uses the
        // item number as the table slot.
        const int item = static_cast<int>(m_tools.size());
        QAction *action = tools->addAction(plugIn.menuName);
        action->setObjectName(QStringLiteral("PlugTools") + QString::number(item));
        // An entry whose plug-in was not created is hidden but still takes its number, so later
        // items keep matching their slots.
        action->setVisible(plugIn.created);
        connect(action, &QAction::triggered, this, [this, item] { OpenPlugInFromMenu(item); });
        m_tools.append(action);
        empty->setVisible(false);
    }
    empty->setEnabled(false);
    tools->addSeparator();

    QStringList turnedOffNow;
    for (const ScannedPlugIn &plugIn : found) {
        const QString file = QFileInfo(plugIn.descriptor).fileName();
        // The user is told the plug-in's name, or the file name when the descriptor gives none.
        if (interrupted.contains(file))
            turnedOffNow.append(plugIn.name.isEmpty() ? file : plugIn.name);
    }
    if (!turnedOffNow.isEmpty())
        m_site.tellTurnedOff(turnedOffNow);
}

void PlugInHost::rememberSlots(const QList<ScannedPlugIn> &scanned)
{
    m_slotNames.clear();
    for (const ScannedPlugIn &plugIn : scanned)
        m_slotNames.append(QFileInfo(plugIn.descriptor).fileName());
}

void PlugInHost::setTurnedOff(const QString &descriptorName, bool off)
{
    m_site.setTurnedOff(descriptorName, off);
}

void PlugInHost::PollPlugInCommands()
{
    // Each slot's command is served while the guard watches a call under that slot's descriptor
    // name.
    for (int slot = 1; slot <= m_table.count(); ++slot) {
        const PlugInStartGuard::Call watched =
            PlugInStartGuard::watch(m_startGuard.get(), slotName(slot));
        m_channel.serve(slot);
    }
    // The counter advances only while the guard is still starting; on the 25th poll the start
    // ends.
    if (m_startGuard && m_startGuard->starting() && ++m_startPolls >= kStartPolls)
        m_startGuard->finishStart();
}

void PlugInHost::TogglePlugInBar()
{
    // The animation lets events run; a second toggle arriving in them (the
    // shortcut, a plug-in's "ClosePlugInBar") is kept out.
    if (m_toggling)
        return;
    m_toggling = true;
    // The menu entry stays disabled for the whole animation.
    m_site.menuPlugBar->setEnabled(false);
    if (barOpen())
        closeBar();
    else
        openBar();
    m_site.menuPlugBar->setEnabled(true);
    m_site.focusCurrentView();
    m_toggling = false;
}

bool PlugInHost::barOpen() const
{
    // The layout's width, not the entry's check: choosing the entry flips
    // its check before the toggle runs.
    return m_site.barWidth() > 0;
}

void PlugInHost::openBar()
{
    m_site.plugInBox->show();
    m_site.plugInBox->raise();
    const std::optional<int> stored = m_site.storedBar();
    // closeBar stores the width negated, so negating it again gives the width to reopen at. With
    // nothing stored, 0 yields no steps and an opened width of 1000 (window at least 1000).
    const int remembered = stored ? -*stored : 0;
    for (const int width : PlugInBarWidths::openingSteps(remembered, m_site.windowWidth())) {
        m_site.letEventsRun();
        m_site.setBoxWidth(width);
    }
    const int width = PlugInBarWidths::openedWidth(remembered, m_site.windowWidth());
    m_site.storeBar(QString::number(width));
    m_site.layOutOpenBar(width);
    ResizeShownPlugIn();
    m_site.menuPlugBar->setChecked(true);
}

void PlugInHost::closeBar()
{
    const int current = m_site.barWidth();
    m_site.storeBar(QString::number(-current));
    m_site.plugInBox->raise();
    // Example: a width of 1800 gives 1800, 1300, 800, 300; layOutClosedBar then completes the
    // close.
    for (const int width : PlugInBarWidths::closingSteps(current)) {
        m_site.letEventsRun();
        m_site.setBoxWidth(width);
    }
    m_site.layOutClosedBar();
    // With no shown slot, ResizeShownPlugIn does nothing until a plug-in is shown again.
    m_table.shownSlot = 0;
    for (const QString &key : {kKeySearch, kKeyHistory, kKeyFavorites})
        m_site.setPagePressed(key, false);
    m_site.menuPlugBar->setChecked(false);
}

void PlugInHost::OpenPlugInFromMenu(int item)
{
    // Every slot, including the one about to open, is told to close first, with a timer tick after
    // each.
    for (int slot = 1; slot <= m_table.count(); ++slot) {
        PlugInProtocol::NowClose(m_table.at(slot));
        m_site.runTimerTick();
    }
    // If the tool does not open, the others stay closed and the bar is left as it is.
    if (!PlugInProtocol::OpenPlugInTool(m_table.at(item)))
        return;
    if (!barOpen())
        TogglePlugInBar();
    const PlugInHandles ids = handles();
    // The handles are handed over once the bar is open.
    PlugInCall::setProperty(m_table.at(item), "bvhWnd", ids.mainWindow);
    PlugInCall::setProperty(m_table.at(item), "PlugInBarhWnd", ids.plugInBar);
    m_table.shownSlot = item;
    ResizeShownPlugIn();
}

void PlugInHost::ShowSideBarPage(const QString &key, bool pressed)
{
    const char *method = sideBarMethod(key);
    if (!method)
        return;
    // Releasing a button closes only the side-bar plug-in; the other buttons are left as they are.
    if (!pressed) {
        PlugInProtocol::NowClose(m_table.at(m_table.sideBarSlot));
        return;
    }
    for (const QString &other : {kKeySearch, kKeyFavorites, kKeyHistory})
        if (other != key)
            m_site.setPagePressed(other, false);
    PlugInProtocol::NowClose(m_table.at(m_table.sideBarSlot));
    m_site.runTimerTick();
    if (!barOpen())
        TogglePlugInBar();
    // The call's result is not checked; the side-bar slot becomes the shown one either way.
    PlugInCall::invoke(m_table.at(m_table.sideBarSlot), method);
    m_table.shownSlot = m_table.sideBarSlot;
    ResizeShownPlugIn();
    m_site.setPagePressed(key, true);
}

void PlugInHost::ShowFavoritesList()
{
    // Example: frame top 100 px and height 600 px, cursor y 400 px. Height = 9000 − (6000 − 1500)
    // − 190 = 4310 twips, the space below the cursor.
    const QPoint cursor = QCursor::pos() * kTwipsPerPixel;
    const QRect frame = m_site.mainWindow->geometry();
    const double height = frame.height() * kTwipsPerPixel -
                          (cursor.y() - frame.top() * kTwipsPerPixel) - kListMarginTwips;
    PlugInProtocol::MenuFov(m_table.at(m_table.sideBarSlot), cursor.x(), cursor.y(), height);
}

void PlugInHost::ResizeShownPlugIn()
{
    if (m_table.shownSlot == 0)
        return;
    const QSize box = m_site.boxSize();
    PlugInProtocol::PlugInBarResize(m_table.at(m_table.shownSlot), static_cast<float>(box.width()),
                                    static_cast<float>(box.height()));
}

void PlugInHost::NowClose()
{
    PlugInProtocol::nowCloseEvery(m_table);
}

void PlugInHost::currentPageChanged()
{
    const CurrentPage page = m_site.currentPage();
    // Each slot is watched separately, as in the poll, so a plug-in that freezes here is known by
    // name.
    for (int slot = 1; slot <= m_table.count(); ++slot) {
        const PlugInStartGuard::Call watched =
            PlugInStartGuard::watch(m_startGuard.get(), slotName(slot));
        PlugInProtocol::tellCurrentPage(m_table.at(slot), page);
    }
}

AddressEnterHooks PlugInHost::addressEnterHooks() const
{
    // The lambda reads the table at call time and captures this, so the host must outlive the
    // hooks.
    return [this] { return PlugInProtocol::addressEnterHooks(m_table); };
}

bool PlugInHost::BeforeNavigate(const QString &address) const
{
    return PlugInProtocol::BeforeNavigate(m_table, address);
}

QList<ScannedPlugIn> PlugInHost::listScan()
{
    // Without a guard, list-mode calls are not watched; the slot names are refreshed to this scan.
    const QList<ScannedPlugIn> found = PlugInScanner(m_libraries, m_table, m_site.isTurnedOff)
                                           .ScanPlugIns(m_folder, ScanMode::List, handles());
    rememberSlots(found);
    return found;
}
