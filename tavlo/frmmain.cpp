/*
 * Builds the side-bar window's three tab pages once, in the constructor, and fills them on each
 * load. load reads the stored language and the requested page, then either turns the window into a
 * topmost pop-up or docks it in the bar found from Picturehwnd. Search emits one OpenUrl per
 * ticked engine, using the engine table of the selected language. The Favorites tab rebuilds its
 * page from the favorites folder, and the History tab makes a web view on first use. m_loaded
 * links the calls: showWindow, moveTwips and widthTwips load first when it is false, and
 * closeWindow stores the size in twips and clears it, so the next showing reads the settings
 * again.
 */
#include "tavlo/frmmain.h"

#include "common/appsettings/userfolders.h"
#include "common/controls/coolbutton.h"
#include "common/wait/pausems.h"
#include "common/windowhandle/windowhandle.h"
#include "tavlo/enginetable.h"
#include "tavlo/favoritespage.h"
#include "tavlo/historypage.h"
#include "tavlo/languagetexts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {

// The default size in twips; pixels() turns it into 269 by 540 pixels (4035 / 15 and 8100 / 15).
constexpr int kDesignWidthTwips = 4035;
constexpr int kDesignHeightTwips = 8100;
// How long load lets events run after making the window a pop-up, before it places it at 0,0.
constexpr int kPopUpSettleMs = 200;
constexpr int kFocusWatchMs = 100;
// Each key is stored as a tab's data, so tabAction finds a page by key rather than by its tooltip,
// whose text changes with the language; the order must match the addTab calls.
const QString kTabKeys[] = {QStringLiteral("TabSearch"), QStringLiteral("TabFavorites"),
                            QStringLiteral("TabHistory")};

// Integer division drops the remainder: 100 twips give 6 pixels, not 6.67.
int pixels(int twips)
{
    return twips / FrmMain::kTwipsPerPixel;
}

// Clicks still work; the keyboard focus stays where the user left it.
QPushButton *focuslessButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new CoolButton(text, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// Only builds the controls; the settings are read in load, on every showing. The parentless pages
// become owned by the tab widget once they are added.
FrmMain::FrmMain(AppSettings settings)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_settings(std::move(settings)),
      m_tabs(new QTabWidget(this)), m_searchPage(new QWidget), m_favoritesPage(new FavoritesPage),
      m_historyPage(new QWidget)
{
    setObjectName(QStringLiteral("frmMain"));
    resize(pixels(kDesignWidthTwips), pixels(kDesignHeightTwips));
    m_tabs->setObjectName(QStringLiteral("Tbs1"));

    m_searchPage->setObjectName(QStringLiteral("ZSearch"));
    m_query = new QLineEdit(m_searchPage);
    m_query->setObjectName(QStringLiteral("Text1"));
    m_searchButton =
        focuslessButton(QStringLiteral("Search"), QStringLiteral("SearchButton"), m_searchPage);
    m_language = new QComboBox(m_searchPage);
    m_language->setObjectName(QStringLiteral("Combo1"));
    m_language->addItems(LanguageTexts::listEntries());
    m_engines = new QTreeWidget(m_searchPage);
    m_engines->setObjectName(QStringLiteral("Tv1"));
    m_engines->setHeaderHidden(true);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(m_query, 1);
    searchRow->addWidget(m_searchButton);
    auto *searchLayout = new QVBoxLayout(m_searchPage);
    searchLayout->setContentsMargins(0, pixels(120), 0, 0);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(m_language);
    searchLayout->addWidget(m_engines, 1);

    connect(m_favoritesPage, &FavoritesPage::OpenUrl, this, &FrmMain::OpenUrl);
    connect(m_favoritesPage, &FavoritesPage::RefreshUrl, this, &FrmMain::RefreshUrl);
    // The page asks for this each time it needs it, so it sees the name and address last set by
    // URLChange rather than those from construction.
    m_favoritesPage->setCurrentPage([this] {
        return FavoritesPage::CurrentPage{ActURL2, ActName2};
    });
    // The organize dialog takes the focus: the pop-up must not close meanwhile.
    connect(m_favoritesPage, &FavoritesPage::organizeStarted, &m_focusWatch, &QTimer::stop);
    // Only a loaded pop-up resumes the watch; a docked window never runs it.
    connect(m_favoritesPage, &FavoritesPage::organizeFinished, this, [this] {
        if (MenuTF && m_loaded)
            m_focusWatch.start();
    });

    m_historyPage->setObjectName(QStringLiteral("Picture1"));
    m_back = new CoolButton(QStringLiteral("Back"), m_historyPage);
    m_back->setObjectName(QStringLiteral("Command2"));
    auto *historyLayout = new QVBoxLayout(m_historyPage);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    historyLayout->addWidget(m_back);
    historyLayout->addStretch(1);

    const QStyle *look = style();
    m_tabs->addTab(m_searchPage, look->standardIcon(QStyle::SP_FileDialogContentsView), QString());
    m_tabs->addTab(m_favoritesPage, look->standardIcon(QStyle::SP_DirIcon), QString());
    m_tabs->addTab(m_historyPage, look->standardIcon(QStyle::SP_BrowserReload), QString());
    // English defaults, kept until applyLanguage finds texts for a chosen language.
    const QString tips[] = {QStringLiteral("Search"), QStringLiteral("Favorites"),
                            QStringLiteral("History")};
    // Three, one per page added above, in the order of kTabKeys.
    for (int tab = 0; tab < 3; ++tab) {
        m_tabs->tabBar()->setTabData(tab, kTabKeys[tab]);
        m_tabs->setTabToolTip(tab, tips[tab]);
    }

    // A child of the window, not of a page, so it stays over every tab; layoutPages places it.
    m_close = focuslessButton(QStringLiteral("\u00D7"), QStringLiteral("Command1"), this);
    m_close->resize(pixels(255), pixels(285));

    connect(m_close, &QPushButton::clicked, this, &FrmMain::CloseDll);
    connect(m_searchButton, &QPushButton::clicked, this, &FrmMain::search);
    connect(m_query, &QLineEdit::returnPressed, this, &FrmMain::search);
    // activated fires only on the user's choice; load calls applyLanguage itself after
    // setCurrentIndex.
    connect(m_language, &QComboBox::activated, this, &FrmMain::applyLanguage);
    // Fires for every item change; checkChildren acts on top-level items only.
    connect(m_engines, &QTreeWidget::itemChanged, this, &FrmMain::checkChildren);
    // While the window is not loaded, tab switches don't run tabAction.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        if (m_loaded)
            tabAction();
    });
    connect(m_back, &QPushButton::clicked, this, [this] {
        if (m_history)
            m_history->back();
    });
    // Started only by startFocusWatch and organizeFinished; closeWindow stops it.
    m_focusWatch.setInterval(kFocusWatchMs);
    // Once another window is active, the pop-up asks to be closed; the handler, NowClose, then
    // stops this timer through closeWindow.
    connect(&m_focusWatch, &QTimer::timeout, this, [this] {
        if (!isActiveWindow())
            Q_EMIT CloseDll();
    });
}

QString FrmMain::setting(const QString &key) const
{
    return m_settings.GetAppSetting(kApplication, kSection, key);
}

void FrmMain::load()
{
    // Set first, so a showWindow or moveTwips call that comes while PauseMs below runs events
    // doesn't load a second time.
    m_loaded = true;
    bool numeric = false;
    const int stored = setting(QStringLiteral("Setting")).toInt(&numeric);
    // Only 0 to 3 are list positions: "2" selects index 2, while a missing, non-numeric or
    // out-of-range value gives -1, no selection.
    m_language->setCurrentIndex(numeric && stored >= 0 && stored <= 3 ? stored : -1);
    // Also writes the index back, so an unusable stored value is saved as -1.
    applyLanguage(m_language->currentIndex());

    // Page 1 opens Search, 2 and 3 open Favorites and 4 opens History; any other value gives -1.
    const int tab = Page == 1 ? 0 : (Page == 2 || Page == 3) ? 1 : Page == 4 ? 2 : -1;
    if (tab >= 0) {
        // Blocked so the switch doesn't reach tabAction through currentChanged; it is called once,
        // explicitly, instead.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(tab);
        tabAction();
    } else {
        // Other pages fall back to Search, which needs no tabAction.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(0);
    }
    setWindowTitle(QString());

    if (MenuTF) {
        // Reparenting hides the widget; MenuFov shows it after placing it.
        setParent(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        // PauseMs runs events, and the window may be deleted meanwhile; the pointer is null if so.
        const QPointer<FrmMain> alive(this);
        PauseMs(kPopUpSettleMs);
        if (!alive)
            return;
        move(0, 0);
    } else {
        dock();
    }
}

void FrmMain::dock()
{
    // Docked inside the bar's widget when Picturehwnd finds one, otherwise a free tool window.
    QWidget *bar = Picturehwnd ? WindowHandle::find(Picturehwnd) : nullptr;
    if (bar)
        setParent(bar, Qt::Widget);
    else
        setParent(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    // Shown at 1 by 1 first; the stored size replaces this only when both values are numbers,
    // otherwise it stays so until PlugInBarResize places the window.
    setGeometry(0, 0, 1, 1);
    show();
    bool wide = false;
    bool high = false;
    const int width = setting(QStringLiteral("Width")).toInt(&wide);
    const int height = setting(QStringLiteral("Height")).toInt(&high);
    // closeWindow stores the size in twips: 4035 by 8100 gives 269 by 540 pixels.
    if (wide && high)
        setGeometry(0, 0, pixels(width), pixels(height));
}

void FrmMain::applyLanguage(int index)
{
    // Saved at once, not at close; any negative index is stored as -1.
    m_settings.SaveAppSetting(kApplication, kSection, QStringLiteral("Setting"),
                              QString::number(index < 0 ? -1 : index));
    buildEngineTree(index);
    // Index 0 or -1 has no texts, so the previous tooltips and caption stay.
    if (const std::optional<LanguageTexts> texts = LanguageTexts::forIndex(index)) {
        m_tabs->setTabToolTip(0, texts->searchTip);
        m_tabs->setTabToolTip(1, texts->favoritesTip);
        m_tabs->setTabToolTip(2, texts->historyTip);
        m_searchButton->setText(texts->searchButton);
    }
}

void FrmMain::buildEngineTree(int index)
{
    // Blocked so that setting the check boxes doesn't call checkChildren for each item.
    const QSignalBlocker quiet(m_engines);
    m_engines->clear();
    const QStyle *look = style();
    // Top-level items follow the category order and children the engine order; search relies on
    // these positions to match ticks to engines.
    for (const EngineCategory &category : EngineTable::builtIn().categories(index)) {
        auto *top = new QTreeWidgetItem(m_engines, {category.name});
        top->setIcon(0, look->standardIcon(QStyle::SP_DirIcon));
        top->setCheckState(0, Qt::Unchecked);
        for (const SearchEngine &engine : category.engines) {
            auto *child = new QTreeWidgetItem(top, {engine.name});
            child->setIcon(0, look->standardIcon(QStyle::SP_FileIcon));
            child->setCheckState(0, Qt::Unchecked);
        }
    }
    m_engines->expandAll();
}

void FrmMain::checkChildren(QTreeWidgetItem *item, int column)
{
    // Only a category's change is passed down; a child's change leaves its category as it is.
    // m_checking stops the children's own itemChanged from re-entering.
    if (m_checking || item->parent())
        return;
    m_checking = true;
    for (int child = 0; child < item->childCount(); ++child)
        item->child(child)->setCheckState(column, item->checkState(column));
    m_checking = false;
}

void FrmMain::search()
{
    const QString query = m_query->text();
    const QList<EngineCategory> categories =
        EngineTable::builtIn().categories(m_language->currentIndex());
    // An empty query, or a language with no categories, sends nothing.
    if (query.isEmpty() || categories.isEmpty())
        return;
    // The addresses are taken first: each OpenUrl lets events run, which may
    // rebuild the tree.
    QStringList addresses;
    // Both bounds hold for a tree and a table of different lengths: only positions present in both
    // count.
    for (int top = 0; top < m_engines->topLevelItemCount() && top < categories.size(); ++top) {
        const QTreeWidgetItem *category = m_engines->topLevelItem(top);
        const QList<SearchEngine> &engines = categories[top].engines;
        for (int child = 0; child < category->childCount() && child < engines.size(); ++child)
            if (category->child(child)->checkState(0) == Qt::Checked)
                addresses.append(engines[child].address(query));
    }
    // The remaining addresses are dropped if the window is deleted while a handler runs events.
    const QPointer<FrmMain> alive(this);
    for (const QString &address : addresses) {
        if (!alive)
            return;
        Q_EMIT OpenUrl(address);
    }
}

void FrmMain::tabAction()
{
    // The Search tab has nothing to do here.
    const QString key = m_tabs->tabBar()->tabData(m_tabs->currentIndex()).toString();
    if (key == kTabKeys[1]) {
        // Rebuilt on every visit, so changes in the folder show.
        m_favoritesPage->rebuild(UserFolders::favoritesFolder());
    } else if (key == kTabKeys[2]) {
        showHistory();
    }
}

void FrmMain::showHistory()
{
    // The view is made on first use only.
    if (!m_history) {
        m_history = new QWebEngineView(m_historyPage);
        m_history->setObjectName(QStringLiteral("WebBrowser1"));
        auto *page = new HistoryPage(m_history);
        connect(page, &HistoryPage::linkChosen, this, &FrmMain::OpenUrl);
        m_history->setPage(page);
        // The view takes the room the stretch below Back held until now.
        auto *layout = static_cast<QVBoxLayout *>(m_historyPage->layout());
        // Item 1 is the stretch the constructor added after Back (item 0); takeAt hands it over
        // and it is deleted.
        delete layout->takeAt(1);
        layout->addWidget(m_history, 1);
    }
    const QString folder = UserFolders::historyFolder();
    const QString index = folder + QStringLiteral("/index.html");
    // A history folder without index.html is shown as the folder itself.
    m_history->load(QUrl::fromLocalFile(QFileInfo::exists(index) ? index : folder));
    m_history->setFocus();
}

void FrmMain::showWindow()
{
    // A window that is not loaded gets a full load, which docks it or makes it a pop-up; a loaded
    // one is only shown again.
    if (!m_loaded)
        load();
    else
        show();
}

void FrmMain::closeWindow()
{
    if (!m_loaded)
        return;
    // Stopped so the hidden pop-up doesn't keep emitting CloseDll.
    m_focusWatch.stop();
    // Cleared so the next showing loads again and rereads the settings.
    m_loaded = false;
    // In twips: 269 pixels are stored as 4035, which dock turns back into 269.
    m_settings.SaveAppSetting(kApplication, kSection, QStringLiteral("Width"),
                              QString::number(width() * kTwipsPerPixel));
    m_settings.SaveAppSetting(kApplication, kSection, QStringLiteral("Height"),
                              QString::number(height() * kTwipsPerPixel));
    hide();
}

void FrmMain::moveTwips(int left, int top, int width, int height)
{
    if (!m_loaded)
        load();
    // Each value is divided by 15 and truncated: a width of 4035 gives 269 pixels.
    setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
}

int FrmMain::widthTwips()
{
    if (!m_loaded)
        load();
    // For the default window: 269 * 15 = 4035.
    return width() * kTwipsPerPixel;
}

void FrmMain::startFocusWatch()
{
    m_focusWatch.start();
}

void FrmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPages();
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    // Also stores the size when the window is closed some other way than through closeWindow.
    closeWindow();
    QWidget::closeEvent(event);
}

void FrmMain::layoutPages()
{
    // The tab widget fills the window. The close button, 17 by 19 pixels, sits over its top right,
    // 6 pixels from the right edge and 2 from the top.
    m_tabs->setGeometry(rect());
    m_close->move(width() - m_close->width() - pixels(100), pixels(40));
    // Kept above the tab widget, which covers the whole window.
    m_close->raise();
}
