// The main window's side of the standard toolbar: building it with the
// stored look, running its keys and drop-down items through the command
// table, the pop-ups under its buttons, its dialog and the two skins.

#include "brivane/window/mainwindow.h"

#include "brivane/commands/commandtable.h"
#include "brivane/commands/menutext.h"
#include "brivane/commands/toolbarbuttons.h"
#include "brivane/language/uilanguage.h"
#include "brivane/plugins/pluginhost.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/homepages.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/settings/settingsstore.h"
#include "brivane/window/favorites/linksbar.h"
#include "brivane/window/layout/closebar.h"
#include "brivane/window/layout/coolbar.h"
#include "brivane/window/layout/coolbarbands.h"
#include "brivane/window/layout/transtbwrapper.h"
#include "brivane/window/tabs/tabmanager.h"
#include "brivane/window/tabs/tabstrip.h"
#include "brivane/window/tabs/tabwidthrule.h"
#include "brivane/window/toolbar/custtoolbar.h"
#include "brivane/window/toolbar/skindroptarget.h"
#include "brivane/window/toolbar/standardtoolbar.h"
#include "brivane/window/toolbar/toolbarbuttonset.h"
#include "brivane/window/toolbar/toolbaricons.h"
#include "brivane/window/toolbar/toolbarstyle.h"
#include "common/wholefile/picturefile.h"
#include "platform/browserview.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// The rebar's first band once the dialog changed the text mode, in the
// rebar's units (pixels).
constexpr int kCustomizedBandHeight = 50;
// Home drop-down items are named with this prefix plus the page's index, e.g. "bmHomeList0" for
// the first page; ToolbarMenuClick recognises them by it.
const QString kHomeListPrefix = QStringLiteral("bmHomeList");

// What the three side-bar keys ask of the plug-in host, with their menu entries.
struct SideBarKey
{
    // Refers to the plug-in host's own key constants rather than holding copies.
    const QString &key;
    const char *entry;
};
// ToolbarButtonClick checks a clicked key against these rows in order before any other handling.
const SideBarKey kSideBarKeys[] = {
    {PlugInHost::kKeySearch, "menuSideSearch"},
    {PlugInHost::kKeyFavorites, "menuSideFavorites"},
    {PlugInHost::kKeyHistory, "menuSideHistory"},
};

} // namespace

void MainWindow::createToolbar()
{
    m_toolbar = new StandardToolbar(m_coolBar);
    // The tab strip and the links bar share one image list that no setting
    // changes: made once, not at every rebuild of the toolbar.
    const QList<QIcon> otherImages = ToolbarIcons::otherImages();
    m_strip->setImageList(otherImages);
    m_linksBar->setImageList(otherImages);
    m_toolbarWrapper =
        wrapInBand(m_toolbar, QStringLiteral("TransTBWrapper1"), false, CoolBarBands::Toolbar);
    connect(m_toolbar, &StandardToolbar::buttonClicked, this, &MainWindow::ToolbarButtonClick);
    connect(m_toolbar, &StandardToolbar::dropDownOpening, this, &MainWindow::ToolbarButtonDropDown);
    connect(m_toolbar, &StandardToolbar::menuItemClicked, this, &MainWindow::ToolbarMenuClick);
    connect(m_toolbar, &StandardToolbar::customizeRequested, this, &MainWindow::CustomizeToolbar);
    connect(m_toolbar, &StandardToolbar::contextMenuRequested, this, &MainWindow::showToolbarMenu);

    // Two-state buttons follow their menu entries, whoever changes them (the
    // plug-in host releases the other side-bar buttons through the entries).
    for (const ToolbarButton &entry : toolbarButtons()) {
        // Only two-state buttons are linked. The button takes the entry's state now and then
        // follows toggled; the link runs from entry to button only.
        if (entry.kind != ToolbarButton::Kind::TwoState)
            continue;
        const CommandEntry *command = findByToolbarKey(entry.key);
        QAction *menuEntry =
            command ? m_menus.action(QString::fromLatin1(command->objectName)) : nullptr;
        QAction *button = m_toolbar->buttonAt(entry.position);
        if (menuEntry && menuEntry->isCheckable()) {
            button->setChecked(menuEntry->isChecked());
            connect(menuEntry, &QAction::toggled, button, &QAction::setChecked);
        }
    }

    // A skin dropped on the rebar becomes its background; the path is stored and the toolbar
    // rebuilt. A skin dropped on the close bar's picture replaces that picture and re-lays its
    // parts without a rebuild.
    m_toolbarSkinDrop =
        new SkinDropTarget(m_coolBar, [this](const QString &path, const QPixmap &picture) {
            m_coolBar->setBackgroundPicture(picture);
            m_configuration.write(Settings::ToolbarSkin, path);
            BuildToolbarFromSettings();
        });
    m_closebarSkinDrop = new SkinDropTarget(m_closeBar->picture(),
                                            [this](const QString &path, const QPixmap &picture) {
                                                m_closeBar->setPicture(picture);
                                                m_closeBar->layoutParts();
                                                m_configuration.write(Settings::ClosebarSkin, path);
                                            });
}

void MainWindow::showToolbarMenu(const QPoint &globalPos)
{
    if (QMenu *menu = m_menus.menu(QStringLiteral("menuTRmouse"))) {
        // The Customize entry is the menu's default action.
        menu->setDefaultAction(m_menus.action(QStringLiteral("menuRMCustomiz")));
        menu->popup(globalPos);
    }
}

void MainWindow::loadSkins()
{
    const QString toolbarSkin = m_configuration.read(Settings::ToolbarSkin);
    // The toolbar background is set from whatever was read. The close bar's picture is replaced
    // only when the read gives a picture, so a missing skin keeps the current one.
    const QPixmap background = QPixmap::fromImage(PictureFile::read(toolbarSkin));
    m_coolBar->setBackgroundPicture(background);
    const QString closebarSkin = m_configuration.read(Settings::ClosebarSkin);
    const QPixmap picture = QPixmap::fromImage(PictureFile::read(closebarSkin));
    if (!picture.isNull()) {
        m_closeBar->setPicture(picture);
        m_closeBar->layoutParts();
    }
}

bool MainWindow::dropToolbarSkin(const QString &path)
{
    // Both drop methods return what the matching SkinDropTarget's takeFile returns.
    return m_toolbarSkinDrop->takeFile(path);
}

bool MainWindow::dropClosebarSkin(const QString &path)
{
    return m_closebarSkinDrop->takeFile(path);
}

TransTBWrapper *MainWindow::wrapInBand(QToolBar *toolbar, const QString &name, bool listStyle,
                                       const QString &band)
{
    // Flat over the rebar's background, so that its skin shows through.
    auto *wrapper = new TransTBWrapper(m_coolBar);
    wrapper->setObjectName(name);
    wrapper->setListStyle(listStyle);
    wrapper->setTransparent(true);
    wrapper->setToolbar(toolbar);
    // The wrapper becomes the band's child, then fitBand sizes the band to it.
    m_coolBar->setBandChild(band, wrapper);
    wrapper->fitBand();
    return wrapper;
}

void MainWindow::BuildToolbar(bool showCaptions, bool captionsRight, bool colourIcons)
{
    // List style is set before the rebuild, and fitBand runs after it, so the band matches the
    // rebuilt toolbar.
    m_toolbarWrapper->setListStyle(captionsRight);
    m_toolbar->build(ToolbarStyle{showCaptions, captionsRight, colourIcons},
                     [this](const QString &text) { return m_language.LangText(text); });
    m_toolbarWrapper->fitBand();
}

void MainWindow::BuildToolbarFromSettings()
{
    // The stored Type number and Color setting are turned into the three flags by
    // ToolbarStyle::fromSettings.
    const ToolbarStyle style =
        ToolbarStyle::fromSettings(m_store.ReadNumber(Settings::ToolbarKey, QStringLiteral("Type")),
                                   m_configuration.read(Settings::Color));
    BuildToolbar(style.showCaptions, style.captionsRight, style.colourIcons);
}

void MainWindow::popUpUnderButton(QMenu *menu, const QString &key, QAction *defaultEntry)
{
    // Nothing pops up when the menu or the key's button is missing. Otherwise the menu opens at
    // the button's lower-left corner, mapping (0, height) to screen coordinates.
    QToolButton *button = m_toolbar->toolButton(key);
    if (!menu || !button)
        return;
    menu->setDefaultAction(defaultEntry);
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void MainWindow::PopUpTextSizeMenu()
{
    // Marks are refreshed first so the ticks match the current page when the menu opens.
    RefreshViewMenuMarks();
    popUpUnderButton(m_menus.menu(QStringLiteral("menuTextSize")), QStringLiteral("KeyFontSize"),
                     m_menus.action(QStringLiteral("menuMedium")));
}

void MainWindow::PopUpEncodingMenu()
{
    RefreshViewMenuMarks();
    popUpUnderButton(m_menus.menu(QStringLiteral("menuPageLanuage")), QStringLiteral("KeyEncode"),
                     nullptr);
}

void MainWindow::ToolbarButtonClick(const QString &key)
{
    for (const SideBarKey &sideBar : kSideBarKeys) {
        if (key != sideBar.key)
            continue;
        // The button's new state decides between opening the page and
        // closing the side bar; the host releases the other two.
        const bool pressed = m_toolbar->button(key)->isChecked();
        if (QAction *entry = m_menus.action(QString::fromLatin1(sideBar.entry)))
            entry->setChecked(pressed);
        m_plugIns->ShowSideBarPage(key, pressed);
        return;
    }
    // These two keys only open their menus under the button; menuMedium is the size menu's
    // default, and the encoding menu has none.
    if (key == QStringLiteral("KeyFontSize") || key == QStringLiteral("KeyEncode")) {
        RefreshViewMenuMarks();
        const bool size = key == QStringLiteral("KeyFontSize");
        popUpUnderButton(
            m_menus.menu(size ? QStringLiteral("menuTextSize") : QStringLiteral("menuPageLanuage")),
            key, size ? m_menus.action(QStringLiteral("menuMedium")) : nullptr);
        return;
    }
    // Any other key goes through the command table to its menu entry. An unknown key does nothing,
    // and a disabled entry is not triggered, but a two-state button still takes the entry's state:
    // checked only when the entry is checkable and checked.
    const CommandEntry *command = findByToolbarKey(key.toLatin1().constData());
    QAction *entry = command ? m_menus.action(QString::fromLatin1(command->objectName)) : nullptr;
    if (!entry)
        return;
    if (entry->isEnabled())
        entry->trigger();
    // A two-state button shows what its command made of it.
    if (QAction *button = m_toolbar->button(key); button && button->isCheckable())
        button->setChecked(entry->isCheckable() && entry->isChecked());
}

void MainWindow::ToolbarButtonDropDown(const QString &key)
{
    // Only the Home button's drop-down is built here, and it is rebuilt from scratch on each
    // opening: Open All, a "-" separator, then one item per home page in list order.
    if (key != QStringLiteral("KeyHome"))
        return;
    QMenu *menu = m_toolbar->dropDown(key);
    menu->clear();
    StandardToolbar::addItem(menu, QStringLiteral("bmOpenAll"),
                             m_language.LangText(QStringLiteral("&Open All")));
    StandardToolbar::addItem(menu, QStringLiteral("bm2"), QStringLiteral("-"));
    const QStringList pages = HomePages(m_store).list();
    for (int i = 0; i < pages.size(); ++i) {
        // A page's address is shown as it is: "&" is no access key here.
        QAction *item = StandardToolbar::addItem(menu, kHomeListPrefix + QString::number(i),
                                                 MenuText::literal(pages.at(i)));
        item->setData(pages.at(i));
    }
}

void MainWindow::ToolbarMenuClick(const QString &itemKey, const QString &text)
{
    if (itemKey.startsWith(kHomeListPrefix)) {
        // The item's own address, not its escaped caption.
        QMenu *menu = m_toolbar->dropDown(QStringLiteral("KeyHome"));
        QAction *item = menu ? menu->findChild<QAction *>(itemKey) : nullptr;
        // The address comes from the item's data, falling back to the clicked text when the item
        // is not found or has no data.
        m_tabs->OpenAddress(item && item->data().isValid() ? item->data().toString() : text);
        return;
    }
    if (itemKey == QStringLiteral("bmOpenAll")) {
        OpenAllHomePages();
        return;
    }
    // The other items run their menu entries' commands.
    const ToolbarDropItem *item = toolbarDropItemByKey(itemKey.toLatin1().constData());
    if (item && *item->entry)
        if (QAction *entry = m_menus.action(QString::fromLatin1(item->entry)))
            entry->trigger();
}

void MainWindow::OpenAllHomePages()
{
    // Each page in a new tab of its own, whatever the tab rules say.
    for (const QString &page : HomePages(m_store).list()) {
        // A new tab is made, then newestView navigates it; a missing view skips that page.
        m_tabs->NewTab();
        if (BrowserView *newest = m_tabs->newestView())
            newest->Navigate2(page);
    }
}

CustToolbar *MainWindow::customizeDialog() const
{
    // Returns the dialog that CustomizeToolbar created.
    return m_custToolbar;
}

void MainWindow::CustomizeToolbar()
{
    if (!m_custToolbar) {
        // The first callback rebuilds the toolbar with the chosen style. The second raises the
        // toolbar band's minimum height to kCustomizedBandHeight. The dialog is created once, then
        // shown and raised on each call.
        m_custToolbar = new CustToolbar(
            m_store, m_language, *m_toolbar,
            [this](const ToolbarStyle &style) {
                BuildToolbar(style.showCaptions, style.captionsRight, style.colourIcons);
            },
            [this] {
                m_coolBar->setBandMinimumHeight(CoolBarBands::Toolbar, kCustomizedBandHeight);
            },
            this);
        m_custToolbar->setWindowFlag(Qt::Window);
        m_custToolbar->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_custToolbar->show();
    m_custToolbar->raise();
    m_custToolbar->activateWindow();
}
