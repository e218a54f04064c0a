/*
 * Hosts the options pages in a tab strip above a stacked widget, pairing each tab with the page
 * added at the same index and keeping a key string in the tab's data. load reads the settings
 * store into the pages' controls, then the lists, then fills plug-ins. OK writes every control
 * into one SettingsStore batch, commits it, pushes the chosen values to the window through
 * OptionsHost and closes. The dialog is modeless and deletes itself on close.
 */
#include "brivane/options/optionsdialog.h"

#include "brivane/options/advancedpage.h"
#include "brivane/options/flatbutton.h"
#include "brivane/options/generalpage.h"
#include "brivane/options/optionshost.h"
#include "brivane/options/optionslists.h"
#include "brivane/options/proxypage.h"
#include "brivane/options/settingcontrols.h"
#include "brivane/options/skinpage.h"
#include "brivane/options/startuppage.h"
#include "brivane/options/stylepage.h"
#include "brivane/options/toolspage.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Held as a constant because showPage compares against it to refresh the skin page whenever that
// page comes forward.
const QString kKeySkin = QStringLiteral("KeySkin");
const QChar kFolderSeparator = QLatin1Char('/');

} // namespace

OptionsDialog::OptionsDialog(SettingsStore &store, OptionsHost &host, OptionsPrompts prompts,
                             const QString &groupsFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_store(store), m_host(host), m_prompts(std::move(prompts))
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Brivane Options"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("TabStrip1"));
    m_tabs->setExpanding(false);
    m_tabs->setUsesScrollButtons(false);
    m_panels = new QStackedWidget(this);
    m_general = new GeneralPage(m_prompts, this);
    m_advanced = new AdvancedPage(this);
    m_plugInSlot = new QWidget(this);
    // The plug-in slot gets an empty layout without margins so setPlugInPage can drop a page into
    // it later.
    new QVBoxLayout(m_plugInSlot);
    m_plugInSlot->layout()->setContentsMargins(0, 0, 0, 0);
    m_tools = new ToolsPage(m_prompts, this);
    m_startup = new StartupPage(m_prompts, groupsFolder, this);
    m_style = new StylePage(this);
    m_proxy = new ProxyPage(this);
    m_skin = new SkinPage(m_prompts, this);
    // Tabs and panels are added in step, so a tab's index is also its page's index in m_panels;
    // showPage and currentKey rely on this.
    addPage(m_general, QStringLiteral("General"), QStringLiteral("KeyGeneral"));
    addPage(m_advanced, QStringLiteral("Advanced"), QStringLiteral("KeyAdvanced"));
    addPage(m_plugInSlot, QStringLiteral("Plug-In"), QStringLiteral("KeyPlugIn"));
    addPage(m_tools, QStringLiteral("Tools"), QStringLiteral("KeyTools"));
    addPage(m_startup, QStringLiteral("Startup"), QStringLiteral("KeyStartup"));
    addPage(m_style, QStringLiteral("Style"), QStringLiteral("KeyStyle"));
    addPage(m_proxy, QStringLiteral("Porxy"), QStringLiteral("KeyPorxy"));
    addPage(m_skin, QStringLiteral("Skin"), kKeySkin);

    auto *plate = new QCheckBox(QStringLiteral(" Brivane"), this);
    plate->setObjectName(QStringLiteral("Check23"));
    plate->setEnabled(false);
    QFont plateFont(QStringLiteral("Arial"), 12);
    plateFont.setBold(true);
    plateFont.setItalic(true);
    plate->setFont(plateFont);
    auto *ok = flatButton(QStringLiteral("OKButton"), QStringLiteral("OK"), this);
    auto *cancel = flatButton(QStringLiteral("CancelButton"), QStringLiteral("Cancel"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(plate);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_panels, 1);
    layout->addLayout(buttons);

    // Clicks and the arrow keys on the tab strip both bring its page forward.
    connect(m_tabs, &QTabBar::currentChanged, this,
            [this](int index) { showPage(m_tabs->tabData(index).toString()); });
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::OK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Selecting a tab position while loading shows it in the window at once.
    connect(m_style->position, &QButtonGroup::idClicked, this, [this](int code) {
        if (m_loading)
            m_host.placeTabs(code == 1 ? TabPlacement::Top : TabPlacement::Bottom);
    });
}

QWidget *OptionsDialog::addPage(QWidget *page, const QString &caption, const QString &key)
{
    // The key rides on the tab as its data and is what showPage looks pages up by.
    const int index = m_tabs->addTab(caption);
    m_tabs->setTabData(index, key);
    m_panels->addWidget(page);
    return page;
}

void OptionsDialog::setPreviewView(BrowserView *view)
{
    m_style->setPreviewView(view);
}

void OptionsDialog::setPlugInPage(QWidget *page, std::function<void()> fill)
{
    // The supplied page goes into the plug-in slot; fill is kept and run by load after the lists
    // are read.
    m_plugInSlot->layout()->addWidget(page);
    m_fillPlugIns = std::move(fill);
}

void OptionsDialog::showPage(const QString &key)
{
    // An unknown key matches no tab and leaves the shown page as it was.
    for (int index = 0; index < m_tabs->count(); ++index) {
        if (m_tabs->tabData(index).toString() != key)
            continue;
        m_tabs->setCurrentIndex(index);
        m_panels->setCurrentIndex(index);
        // The skin page is reloaded each time it is shown.
        if (key == kKeySkin)
            m_skin->refresh();
        return;
    }
}

QString OptionsDialog::currentKey() const
{
    return m_tabs->tabData(m_panels->currentIndex()).toString();
}

void OptionsDialog::load()
{
    // General is brought forward first, so each load opens on that page.
    showPage(QStringLiteral("KeyGeneral"));
    // m_loading is true only while the stored values are put into the controls.
    m_loading = true;
    readSettings();
    m_loading = false;
    // The lists are read after the single settings; plug-ins are filled last.
    const OptionsLists lists = OptionsLists::read(m_store);
    m_general->setHomePages(lists.homePages);
    m_tools->setTools(lists.tools);
    m_startup->setItems(lists.startup);
    m_proxy->setProxies(lists.proxies);
    if (m_fillPlugIns)
        m_fillPlugIns();
}

void OptionsDialog::readSettings()
{
    using SettingControls::show;
    // number and text read the named value under Settings::Root.
    const auto number = [this](const char *name) {
        return m_store.ReadNumber(Settings::Root, QString::fromLatin1(name));
    };
    const auto text = [this](const char *name) {
        return m_store.ReadText(Settings::Root, QString::fromLatin1(name));
    };
    show(m_advanced->activateNewTab, number("AutomaticallyTab"));
    show(m_general->quickText(), text("QuickSavePath"));
    const NumberRead scrollBars = number("BrowserStyle");
    // BrowserStyle is shown before Bordersolid when it reads as 1 and after it when it reads as 0,
    // the same order writeSettings uses; any other result leaves the scroll-bar choice as it is.
    if (scrollBars.is(1))
        show(m_style->scrollBars, scrollBars);
    show(m_style->border, number("Bordersolid"));
    if (scrollBars.is(0))
        show(m_style->scrollBars, scrollBars);
    show(m_style->position, number("Tabposition"));
    show(m_style->tabStyle, number("TabStyle"));
    show(m_style->splash, number("FlashWindow"));
    show(m_style->transparent, number("Transparent"));
    show(m_style->autoWidth, number("Autoadjustwidth"));
    show(m_advanced->doubleClickClose, number("DoubleClick"));
    show(m_advanced->closeUndo, number("CloseUndo"));
    show(m_advanced->alwaysNewTab, number("AlwaysOpenNewTab"));
    show(m_general->withHomeList(), number("OpenHomePageList"));
    show(m_advanced->closeAllForGroup, number("OpenLumoGroupsCloseAll"));
    show(m_style->autoNewLine, number("AutoNewLine"));
    const NumberRead length = number("TextChar");
    // The title-length control gets the read value as text, whether the read worked, and the
    // number, with 0 when there is none.
    m_style->showTitleLength(length.toText(), !length.failed(), length.value.value_or(0));
    // Each affix field is read under its own objectName.
    for (QLineEdit *field : m_advanced->affixes)
        show(field, m_store.ReadText(Settings::Root, field->objectName()));
    m_skin->setSkins(text("ToolbarSkin"), text("ClosebarSkin"));
    show(m_advanced->tile, text("Tile"));
    // The desktop's registration, not the stored answer: Make As Default
    // Browser from the menu, or another program, may have changed it since.
    m_wasDefaultBrowser = m_host.isDefaultBrowser();
    m_general->defaultBrowser()->setChecked(m_wasDefaultBrowser);
    show(m_advanced->oneRenderer,
         m_store.ReadNumber(Settings::Root, Settings::OneRendererPerSite.key()));
}

QString OptionsDialog::quickSavePathToStore(const QString &typed)
{
    // An emptied field keeps the default folder (stored as no folder at
    // all), never the file system's root.
    if (typed.trimmed().isEmpty())
        return QString();
    // Example: "D:/saves" becomes "D:/saves/", "D:/saves/" stays as it is, and "  " is stored as
    // empty; text that is not blank is kept untrimmed.
    return typed.endsWith(kFolderSeparator) ? typed : typed + kFolderSeparator;
}

bool OptionsDialog::writeSettings()
{
    using SettingControls::write;
    // All writes gather in one batch; nothing reaches the store until Commit, whose result is
    // returned.
    SettingsStore::Batch batch(m_store);
    const auto name = [](const char *value) { return QString::fromLatin1(value); };
    batch.CreateKey(Settings::Root);
    write(batch, name("AutomaticallyTab"), m_advanced->activateNewTab);
    batch.WriteText(Settings::Root, name("QuickSavePath"),
                    quickSavePathToStore(m_general->quickText()->text()));
    if (m_style->scrollBars->checkedId() == 1)
        batch.WriteNumber(Settings::Root, name("BrowserStyle"), 1);
    write(batch, name("Bordersolid"), m_style->border);
    if (m_style->scrollBars->checkedId() == 0)
        batch.WriteNumber(Settings::Root, name("BrowserStyle"), 0);
    write(batch, name("Tabposition"), m_style->position);
    write(batch, name("TabStyle"), m_style->tabStyle);
    write(batch, name("FlashWindow"), m_style->splash);
    write(batch, name("Transparent"), m_style->transparent);
    write(batch, name("Autoadjustwidth"), m_style->autoWidth);
    write(batch, name("CloseUndo"), m_advanced->closeUndo);
    write(batch, name("AlwaysOpenNewTab"), m_advanced->alwaysNewTab);
    write(batch, name("OpenHomePageList"), m_general->withHomeList());
    write(batch, name("DoubleClick"), m_advanced->doubleClickClose);
    write(batch, name("OpenLumoGroupsCloseAll"), m_advanced->closeAllForGroup);
    write(batch, name("AutoNewLine"), m_style->autoNewLine);
    // TextChar stores only the leading number of the typed text; applySettings sends the host the
    // same value.
    batch.WriteNumber(Settings::Root, name("TextChar"),
                      SettingControls::leadingNumber(m_style->titleLength->text()));
    // Http1, Http2, Http3, then Com1, Com2, Com3.
    for (int first : {0, 1})
        for (int row = 0; row < 3; ++row)
            write(batch, m_advanced->affixes.at(row * 2 + first)->objectName(),
                  m_advanced->affixes.at(row * 2 + first));
    // The loop above writes affixes 0, 2, 4 and then 1, 3, 5, so affixes must hold at least six
    // fields, Http and Com entries alternating.
    write(batch, Settings::OneRendererPerSite.key(), m_advanced->oneRenderer);
    batch.WriteText(Settings::Root, name("ToolbarSkin"), m_skin->toolbarSkin());
    batch.WriteText(Settings::Root, name("ClosebarSkin"), m_skin->closebarSkin());
    write(batch, name("Tile"), m_advanced->tile);
    // The box's state is stored under DefauleBrowser, though readSettings shows the host's live
    // registration rather than this value.
    write(batch, name("DefauleBrowser"), m_general->defaultBrowser());
    OptionsLists lists;
    lists.homePages = m_general->homePages();
    lists.tools = m_tools->tools();
    lists.startup = m_startup->items();
    lists.proxies = m_proxy->proxies();
    // The four lists join the same batch, so they are committed together with the single settings.
    lists.addTo(batch);
    return m_store.Commit(batch);
}

void OptionsDialog::applySettings()
{
    // checkedId is -1 when nothing is checked, and then no placement is applied; 1 means top, any
    // other checked id bottom.
    if (const int position = m_style->position->checkedId(); position >= 0)
        m_host.placeTabs(position == 1 ? TabPlacement::Top : TabPlacement::Bottom);
    // Tab styles start at 1; a lower id leaves the host's style alone.
    if (const int style = m_style->tabStyle->checkedId(); style >= 1)
        m_host.setTabStyle(static_cast<TabStyle>(style));
    m_host.setOpenInNewTab(m_advanced->alwaysNewTab->isChecked());
    m_host.setCaptionLength(SettingControls::leadingNumber(m_style->titleLength->text()));
    m_host.applySkins(m_skin->toolbarSkin(), m_skin->closebarSkin());
    // The registration changes only when the box differs from what the host reported at load.
    if (const bool wanted = m_general->defaultBrowser()->isChecked(); wanted != m_wasDefaultBrowser)
        m_host.registerDefaultBrowser(wanted);
    m_host.rebuildToolsMenu();
    m_host.rebuildProxyMenu();
    // Tile is read back from the store rather than from its field, so the prefix is whatever the
    // commit left there.
    m_host.applyCaptionPrefix(m_store.ReadText(Settings::Root, QStringLiteral("Tile")));
    // The dialog is hidden before the toolbar is rebuilt and the window laid out again.
    hide();
    m_host.buildToolbar();
    m_host.relayout();
}

void OptionsDialog::OK()
{
    // A failed write is passed over like every other: the window still takes
    // what the dialog shows, and the dialog closes.
    writeSettings();
    // Applying follows writing because applySettings reads Tile back from the store.
    applySettings();
    close();
}

void OptionsDialog::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Return or Enter is handled here; with modifiers, and for other keys, QDialog's
    // own handling applies.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // A focused button is clicked; otherwise the button SettingControls pairs with the focused
        // widget; otherwise Enter means OK.
        if (auto *button = qobject_cast<QAbstractButton *>(focusWidget()))
            button->click();
        else if (QAbstractButton *add = SettingControls::buttonForEnter(focusWidget()))
            add->click();
        else
            OK();
        return;
    }
    QDialog::keyPressEvent(event);
}
