// The main window's favorites: the Favorites menu with its folder submenu,
// the links bar, and the add, organize, import and export commands over the
// shared favorites services.

#include "brivane/window/mainwindow.h"

#include "brivane/collections/favoritesrules.h"
#include "brivane/commands/menuitemarray.h"
#include "brivane/language/uilanguage.h"
#include "brivane/window/favorites/favoritesfoldermenu.h"
#include "brivane/window/favorites/linksbar.h"
#include "brivane/window/favorites/tallmenu.h"
#include "brivane/window/layout/coolbar.h"
#include "brivane/window/layout/coolbarbands.h"
#include "brivane/window/tabs/tabmanager.h"
#include "common/appsettings/userfolders.h"
#include "common/favorites/addfavoritedialog.h"
#include "common/favorites/bookmarkhtml.h"
#include "common/favorites/bookmarkimport.h"
#include "common/favorites/favoritesfolder.h"
#include "common/favorites/internetshortcut.h"
#include "common/favorites/organizefavoritesdialog.h"
#include "common/wholefile/wholefile.h"
#include "platform/browserview.h"
#include "platform/runtimepaths.h"

#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>

namespace {
// Description and pattern pairs separated by bars: one entry for .htm and .html files and one for
// all files. Import and export both pass it to askFileName.
const QString kHtmlFilter = QStringLiteral("html|*.htm;*.html|All file|*.*");

// Import and export say what they could not do, and nothing when all went well.
void warn(QWidget *owner, UiLanguage &language, const QString &text)
{
    // The box title is the translated program caption, and the text arrives already translated by
    // the caller.
    QMessageBox::warning(owner, language.LangText(QStringLiteral("Brivane 2001")), text);
}
} // namespace

// Creates the two menu arrays and the links bar and connects their picks: a Groups entry goes to
// OpenGroup, a Favorites entry to OpenFavorite, and a links-bar address to openChosenAddress.
// BuildFavoritesMenu, BuildLinksBar and RebuildGroupsMenu use m_mylove, m_linksBar and m_groups
// without a null check, so this must run before them.
void MainWindow::createCollectionMenus()
{
    m_groups = new MenuItemArray(m_menus.menu(QStringLiteral("menuLumoGroups")),
                                 QStringLiteral("Groups"), QString());
    connect(m_groups, &MenuItemArray::clicked, this, &MainWindow::OpenGroup);
    m_mylove = new MenuItemArray(m_menus.menu(QStringLiteral("menuMylove")),
                                 QStringLiteral("Mylove"), QString());
    connect(m_mylove, &MenuItemArray::clicked, this, &MainWindow::OpenFavorite);
    m_linksBar = new LinksBar(m_coolBar);
    wrapInBand(m_linksBar, QStringLiteral("TransTBWrapper2"), true, CoolBarBands::Links);
    connect(m_linksBar, &LinksBar::addressChosen, this, &MainWindow::openChosenAddress);
}

// Every favorites command asks UserFolders for the folder again through this, rather than keeping
// a copy.
QString MainWindow::favoritesFolder() const
{
    return UserFolders::favoritesFolder();
}

void MainWindow::openChosenAddress(const QString &address)
{
    // Empty addresses are dropped here, so OpenFavorite, the links bar and the folder submenu can
    // pass on whatever they got without checking it themselves.
    if (!address.isEmpty())
        m_tabs->OpenAddress(address);
}

void MainWindow::BuildFavoritesMenu()
{
    // Called before the files are listed, with the translated name "Links", the same name
    // BuildLinksBar appends to the folder path.
    FavoritesFolder::createOnFirstStart(favoritesFolder(),
                                        m_language.LangText(QStringLiteral("Links")));
    QStringList captions;
    for (const QString &name : FavoritesRules::files(favoritesFolder()))
        captions.append(FavoritesRules::menuCaption(name));
    // The entries are made when the menu first opens, with the captions of
    // the start: thousands of them would cost the start a noticeable part of
    // a second.
    QMenu *menu = m_menus.menu(QStringLiteral("menuMylove"));
    // Qt::SingleShotConnection drops the connection after the first aboutToShow, so the entries
    // are built once per call. The captions are captured by value so the list outlives this
    // function.
    connect(
        menu, &QMenu::aboutToShow, this,
        [this, menu, captions] {
            m_mylove->rebuild(captions);
            // The menu is fitted only after rebuild, so it is measured with all its entries in
            // place.
            TallMenu::fitToScreen(menu);
        },
        Qt::SingleShotConnection);
}

void MainWindow::OpenFavorite(int index)
{
    // The index is turned back into a file through its caption: m_mylove gives the caption at that
    // index, and shortcutForCaption looks it up in the folder as it is now.
    const QString path =
        FavoritesRules::shortcutForCaption(favoritesFolder(), m_mylove->caption(index));
    // An empty path opens nothing, but focus still returns to the current view.
    if (!path.isEmpty())
        openChosenAddress(InternetShortcut::url(path));
    m_tabs->focusCurrentView();
}

void MainWindow::BuildFavoritesFolderMenu()
{
    // Built only once: later calls return at once, so addressChosen is never connected twice and
    // the submenu keeps the folder it was first given.
    if (m_folderMenu)
        return;
    QMenu *folder = m_menus.menu(QStringLiteral("menuFlord"));
    folder->setTitle(m_language.LangText(QStringLiteral("&Favorites Folder")));
    m_folderMenu = new FavoritesFolderMenu(favoritesFolder(), folder);
    connect(m_folderMenu, &FavoritesFolderMenu::addressChosen, this,
            &MainWindow::openChosenAddress);
}

void MainWindow::BuildLinksBar()
{
    // The bar's first action carries the translated "Open All" text; the remaining links are built
    // from the Links subfolder below.
    m_linksBar->actions().first()->setText(m_language.LangText(QStringLiteral("Open All")));
    m_linksBar->BuildLinksBar(favoritesFolder() + QLatin1Char('/') +
                              m_language.LangText(QStringLiteral("Links")));
}

void MainWindow::AddToFavorites()
{
    const BrowserView *current = m_tabs->currentView();
    // With no current view the dialog gets an empty address and title. The callback lets the
    // dialog translate its own texts in the window's language.
    AddFavoriteDialog dialog(favoritesFolder(), current ? current->LocationURL() : QString(),
                             current ? current->documentTitle() : QString(), this,
                             [this](const QString &text) { return m_language.LangText(text); });
    // The dialog is modal. Focus goes back to the page afterwards, whatever the answer was.
    dialog.exec();
    m_tabs->focusCurrentView();
}

void MainWindow::OrganizeFavorites()
{
    OrganizeFavoritesDialog dialog(
        favoritesFolder(), this, [this](const QString &text) { return m_language.LangText(text); });
    dialog.exec();
}

// Returns the chosen path, or an empty string when the dialog was cancelled, so callers only need
// to test for empty. setAction comes after every other setting, and m_dialogCancelled is read only
// once it has returned.
QString MainWindow::askFileName(qint16 action, const QString &title, const QString &initDir,
                                const QString &filter, const QString &fileName,
                                const QString &defaultExt)
{
    CommDlg dialog(m_dialogCancelled, m_fileDialogs);
    dialog.setOwner(this);
    dialog.setDialogTitle(title);
    dialog.setInitDir(initDir);
    dialog.setFilter(filter);
    dialog.setFileName(fileName);
    dialog.setDefaultExt(defaultExt);
    dialog.setFlags(CommDlg::kProgramFlags);
    dialog.setAction(action);
    return m_dialogCancelled.cancelled ? QString() : dialog.FileName();
}

void MainWindow::ImportFavorites()
{
    // Opens in the program folder with no proposed name, and ".htm" as the default extension.
    const QString chosen =
        askFileName(CommDlg::kActionOpen, m_language.LangText(QStringLiteral("Import Favorites")),
                    RuntimePaths::programFolder(), kHtmlFilter, QString(), QStringLiteral(".htm"));
    if (chosen.isEmpty())
        return;
    // The file is read whole with BookmarkHtml's byte cap. An empty optional ends the import with
    // a warning that names the file.
    const std::optional<QByteArray> html = WholeFile::read(chosen, BookmarkHtml::kMaxFileBytes);
    if (!html) {
        warn(this, m_language, m_language.LangText(QStringLiteral("Cannot read %1")).arg(chosen));
        return;
    }
    // The same translation callback serves the import itself and the failure report.
    const auto translate = [this](const QString &text) { return m_language.LangText(text); };
    const BookmarkHtml::ImportResult result =
        BookmarkImport::run(this, *html, favoritesFolder(), translate);
    // An empty failure text means there is nothing to report, and then no box appears.
    const QString failures = BookmarkImport::failureText(result, favoritesFolder(), translate);
    if (!failures.isEmpty())
        warn(this, m_language, failures);
}

void MainWindow::ExportFavorites()
{
    // Proposes "Book.htm" in the program folder, with the same filter and default extension as the
    // import.
    const QString chosen =
        askFileName(CommDlg::kActionSave, m_language.LangText(QStringLiteral("Export Favorites")),
                    RuntimePaths::programFolder(), kHtmlFilter, QStringLiteral("Book.htm"),
                    QStringLiteral(".htm"));
    if (chosen.isEmpty())
        return;
    // The whole favorites folder is read and rendered to HTML before the target file is opened.
    const QByteArray html = BookmarkHtml::write(BookmarkHtml::readFolder(favoritesFolder()));
    // QSaveFile writes to a temporary file and replaces the chosen file only on commit, so a
    // failed export leaves any earlier file as it was.
    QSaveFile file(chosen);
    // All three steps must succeed, and a short write counts as a failure. If open or write fails,
    // commit is never reached and the warning appends the file's errorString.
    if (file.open(QIODevice::WriteOnly) && file.write(html) == html.size() && file.commit())
        return;
    warn(this, m_language,
         m_language.LangText(QStringLiteral("Cannot write %1")).arg(chosen) + QLatin1Char('\n') +
             file.errorString());
}
