// The main window's page commands: print, save, properties, editing, find,
// text size, encoding, the page's source and text, quick save and the Quick
// Open list, opening a local file. Each acts on the current tab's view.

#include "brivane/window/mainwindow.h"

#include "brivane/commands/commandtable.h"
#include "brivane/commands/menutext.h"
#include "brivane/commands/pagecommandguard.h"
#include "brivane/commands/quicksavename.h"
#include "brivane/commands/viewmenumarks.h"
#include "brivane/controls/findbar.h"
#include "brivane/language/uilanguage.h"
#include "brivane/settings/configuration.h"
#include "brivane/settings/settingsnames.h"
#include "brivane/window/tabs/tabmanager.h"
#include "platform/desktopwindows.h"
#include "platform/runtimepaths.h"
#include "platform/shell/commandlinelauncher.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kBlank = QStringLiteral("about:blank");
const QString kQuickOpenItem = QStringLiteral("menuQuickOpenItem");
// How long a note about a saved file stays in the status bar.
constexpr int kSavedNoteMs = 15000;
// The viewer of the page's source gets this long to come up.
constexpr int kViewerWaitMs = 400;

// A file written whole: the text in UTF-8, then CR LF.
bool writeWithLineEnd(const QString &path, const QString &text, const QByteArray &start = {})
{
    // Opens with Truncate, so an existing file is replaced whole. The result is false when open,
    // write or flush fails; QFile::write returns -1 on error, hence the test against 0. Only
    // QuickSave passes a start (the UTF-8 mark); the page source viewer writes no mark.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(start + text.toUtf8() + "\r\n") >= 0 && file.flush();
}

// A saved page keeps its own charset declaration but is written in UTF-8:
// the byte order mark, which outranks the declaration, has it read back so.
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace

// The find bar goes into the page layout below the page and is given a translation callback, so
// its captions follow the interface language.
void MainWindow::setUpPageCommands()
{
    m_findBar = new FindBar([this](const QString &text) { return m_language.LangText(text); },
                            m_pageLayout->parentWidget());
    m_pageLayout->addWidget(m_findBar);
    // When another tab's view becomes current, an open find bar still bound to the old view is
    // closed, so it never searches a page that is no longer shown.
    connect(m_tabs, &TabManager::currentViewActivated, this, [this] {
        if (m_findBar->isVisible() && m_findBar->view() != m_tabs->currentView())
            m_findBar->closeBar();
    });

    // Each of these menus recomputes its contents just before it shows: the View menu its check
    // marks, the File menu its Quick Open list. Either one reflects the current tab at that
    // moment.
    if (QMenu *view = m_menus.menu(QStringLiteral("menuView")))
        connect(view, &QMenu::aboutToShow, this, &MainWindow::RefreshViewMenuMarks);
    if (QMenu *file = m_menus.menu(QStringLiteral("menuFile")))
        connect(file, &QMenu::aboutToShow, this, &MainWindow::RebuildQuickOpenList);
    if (QMenu *quickOpen = m_menus.menu(QStringLiteral("menuQuickOpen"))) {
        // The placeholder gets suffix 0, and saved files are numbered from 1. RebuildQuickOpenList
        // keeps this entry and only hides or shows it.
        QAction *empty = quickOpen->addAction(QStringLiteral("(Empty)"));
        empty->setObjectName(kQuickOpenItem + QLatin1Char('0'));
        empty->setEnabled(false);
    }
}

// With no current tab, nothing runs and a default-constructed result comes back. Otherwise
// ExecPageCommand runs on the view and reports an error through the callback, which shows it
// prefixed with "Error: ". When focus is true, keyboard focus returns to the page afterwards, even
// if the command failed.
PageCommandResult MainWindow::runPageCommand(int command, int option, const QVariant &argument,
                                             bool focus)
{
    BrowserView *view = m_tabs->currentView();
    if (!view)
        return {};
    const PageCommandResult result =
        ExecPageCommand(*view, command, option, argument, [this](const QString &description) {
            QMessageBox::information(this, m_language.LangText(QStringLiteral("Brivane 2001")),
                                     m_language.LangText(QStringLiteral("Error: ")) + description,
                                     QMessageBox::Ok);
        });
    if (focus)
        m_tabs->focusCurrentView();
    return result;
}

// A note appears only when the command did not fail and put a non-empty path in output; otherwise
// the status bar is left as it was. The path shows with the platform's separators, e.g.
// "C:/a/b.htm" becomes "C:\a\b.htm" on Windows.
void MainWindow::showSaved(const PageCommandResult &result)
{
    const QString path = result.output.toString();
    if (!result.failed() && !path.isEmpty())
        statusBar()->showMessage(m_language.LangText(QStringLiteral("Saved to:")) +
                                     QLatin1Char(' ') + QDir::toNativeSeparators(path),
                                 kSavedNoteMs);
}

void MainWindow::Print()
{
    // The three print commands pass focus false, so focus stays where the command left it.
    runPageCommand(PageCommand::Print, PageCommand::OptionDefault, QString(), false);
}

void MainWindow::PageSetup()
{
    runPageCommand(PageCommand::PageSetup, PageCommand::OptionDefault, QString(), false);
}

void MainWindow::PrintPreview()
{
    runPageCommand(PageCommand::PrintPreview, PageCommand::OptionDefault, QString(), false);
}

void MainWindow::SaveAs()
{
    showSaved(runPageCommand(PageCommand::SaveAs, PageCommand::OptionDefault, QString(), true));
}

void MainWindow::SaveWithoutImage()
{
    // The same SaveAs command as SaveAs(), but with OptionDontPrompt and without refocusing the
    // page; the only difference from SaveOnlyText is the missing "Text.txt" argument.
    showSaved(runPageCommand(PageCommand::SaveAs, PageCommand::OptionDontPrompt, QString(), false));
}

void MainWindow::SaveOnlyText()
{
    showSaved(runPageCommand(PageCommand::SaveAs, PageCommand::OptionDontPrompt,
                             QStringLiteral("Text.txt"), false));
}

void MainWindow::Properties()
{
    runPageCommand(PageCommand::Properties, PageCommand::OptionDefault, QString(), true);
}

void MainWindow::Cut()
{
    runPageCommand(PageCommand::Cut, PageCommand::OptionDefault, QString(), true);
}

void MainWindow::Copy()
{
    runPageCommand(PageCommand::Copy, PageCommand::OptionDefault, QString(), true);
}

void MainWindow::Paste()
{
    runPageCommand(PageCommand::Paste, PageCommand::OptionDefault, QString(), true);
}

void MainWindow::SelectAll()
{
    runPageCommand(PageCommand::SelectAll, PageCommand::OptionDefault, QString(), true);
}

void MainWindow::FindOnPage()
{
    BrowserView *view = m_tabs->currentView();
    if (!view)
        return;
    // The page gets focus before the address check, so on an empty or about:blank page the call
    // still moves focus to it but opens no bar.
    m_tabs->focusCurrentView();
    const QString address = view->LocationURL();
    if (address.isEmpty() || address == kBlank)
        return;
    m_findBar->openFor(view);
}

// Text size and encoding ----------------------------------------------------

void MainWindow::SetTextSize(int level)
{
    if (BrowserView *view = m_tabs->currentView()) {
        // A 32-bit argument sets the level, while currentTextSize and RefreshViewMenuMarks pass a
        // 16-bit one to only read it.
        view->ExecWB(PageCommand::Zoom, PageCommand::OptionDontPrompt, QVariant(qint32(level)));
        m_tabs->focusCurrentView();
    }
}

// Gives nullopt without a tab. Otherwise TextSizes::levelFrom turns the engine's answer to the
// 16-bit query into a level.
std::optional<int> MainWindow::currentTextSize() const
{
    BrowserView *view = m_tabs->currentView();
    if (!view)
        return std::nullopt;
    // A 16-bit argument asks for the level without setting one.
    return TextSizes::levelFrom(view->ExecWB(PageCommand::Zoom, PageCommand::OptionDontPrompt,
                                             QVariant::fromValue(qint16(1)))
                                    .output);
}

void MainWindow::TextSizeLarger()
{
    // TextSizes::stepped receives the possibly unknown current level and the step. SetTextSize
    // then applies its result and refocuses the page.
    SetTextSize(TextSizes::stepped(currentTextSize(), 1));
}

void MainWindow::TextSizeSmaller()
{
    SetTextSize(TextSizes::stepped(currentTextSize(), -1));
}

void MainWindow::TextSizeReset()
{
    SetTextSize(TextSizes::kMedium);
}

void MainWindow::SetPageEncoding(int index)
{
    BrowserView *view = m_tabs->currentView();
    // The index is looked up before the view is checked. An index that PageEncodings::setValue
    // maps to no charset does nothing, as does a missing tab.
    const std::optional<QString> charset = PageEncodings::setValue(index);
    if (!view || !charset)
        return;
    // Setting the character set shows the page again in it: no refresh of its own.
    view->setDocumentCharset(*charset);
    m_tabs->focusCurrentView();
}

void MainWindow::RefreshViewMenuMarks()
{
    BrowserView *view = m_tabs->currentView();
    if (!view)
        return;
    // The same 16-bit read-only query as currentTextSize, taken with the view's charset so
    // viewMenuMarks can pick the entries to tick.
    const QVariant level = view->ExecWB(PageCommand::Zoom, PageCommand::OptionDontPrompt,
                                        QVariant::fromValue(qint16(1)))
                               .output;
    const ViewMenuMarks marks = viewMenuMarks(level, view->documentCharset());
    // Text size marks are touched only when a level is known; otherwise the earlier checks stay.
    // Encoding marks are rewritten each time, so all are unchecked when encodingIndex matches no
    // index.
    if (marks.textSizeLevel) {
        for (int each = TextSizes::kSmallest; each <= TextSizes::kLargest; ++each) {
            // findIndexed maps the command and its argument to a table entry. A level with no
            // entry, or an entry whose action is not in the menus, is skipped.
            const CommandEntry *entry = findIndexed(&CommandTarget::SetTextSize, each);
            if (QAction *action =
                    entry ? m_menus.action(QLatin1String(entry->objectName)) : nullptr)
                action->setChecked(each == *marks.textSizeLevel);
        }
    }
    for (int index = 0; index < static_cast<int>(PageEncodings::table().size()); ++index) {
        const CommandEntry *entry = findIndexed(&CommandTarget::SetPageEncoding, index);
        if (QAction *action = entry ? m_menus.action(QLatin1String(entry->objectName)) : nullptr)
            action->setChecked(marks.encodingIndex == index);
    }
}

// Source and text -----------------------------------------------------------

void MainWindow::ShowPageSource()
{
    showInTextViewer(true);
}

void MainWindow::ShowPageText()
{
    showInTextViewer(false);
}

void MainWindow::showInTextViewer(bool markup)
{
    BrowserView *view = m_tabs->currentView();
    if (!view)
        return;
    // Source and text share the one file Code.txt in the writable program folder. Any earlier copy
    // is removed at once, before the engine answers.
    const QString path =
        QDir(RuntimePaths::writableProgramFolder()).filePath(QStringLiteral("Code.txt"));
    QFile::remove(path);
    // The engine answers later through the callback. If the window is destroyed meanwhile, self is
    // null and neither writing nor opening happens.
    QPointer<MainWindow> self(this);
    auto show = [self, path](const QString &text) {
        if (!self || !writeWithLineEnd(path, text))
            return;
        // Not inside the engine's answer: the wait runs the event loop.
        QTimer::singleShot(0, self, [self, path] {
            // After opening, the window waits kViewerWaitMs (400 ms) with events running. It then
            // raises a top-level window whose title starts with "Code", if one exists.
            self->openWithDesktop(path);
            self->PauseWithEvents(kViewerWaitMs);
            // A viewer already open shows the file again behind this window.
            const std::unique_ptr<DesktopWindows> desktop = systemDesktopWindows();
            if (const auto viewer = desktop->topLevelTitleStartingWith(QStringLiteral("Code")))
                desktop->raise(*viewer);
        });
    };
    // markup true asks for the document's markup (ShowPageSource), false for its text
    // (ShowPageText).
    if (markup)
        view->documentMarkup(show);
    else
        view->documentText(show);
}

void MainWindow::openWithDesktop(const QString &path)
{
    // Documents and folders go to the desktop's program for them, never
    // through a shell.
    launcher().ShellOpen(path);
}

// Quick save and the Quick Open list ----------------------------------------

QString MainWindow::quickSaveFolder() const
{
    // The default path is used for an empty value, kFailureMarker or a relative path. Only an
    // absolute stored path goes through QuickSaveName::folder.
    const QString stored = m_configuration.read(Settings::QuickSavePath);
    if (stored.isEmpty() || stored == kFailureMarker || QDir::isRelativePath(stored))
        return m_configuration.defaultQuickSavePath();
    return QuickSaveName::folder(stored);
}

void MainWindow::QuickSave()
{
    BrowserView *view = m_tabs->currentView();
    if (!view)
        return;
    const QString title = view->documentTitle();
    const QString address = view->LocationURL();
    // The status bar names the address, and nothing is requested from the engine.
    if (view->showsStandIn()) {
        // Working offline: what shows is our notice, not the page.
        statusBar()->showMessage(m_language.LangText(QStringLiteral("Quick Save failed:")) +
                                     QLatin1Char(' ') + address,
                                 kSavedNoteMs);
        return;
    }
    QPointer<MainWindow> self(this);
    // Title and address are taken now, so the file is named after the page that was current when
    // the command ran, even if the tab changes before the markup arrives.
    view->documentMarkup([self, title, address](const QString &markup) {
        // An empty answer or about:blank saves nothing and reports nothing.
        if (!self || markup.isEmpty() || address == kBlank)
            return;
        const QString folder = self->quickSaveFolder();
        // mkpath creates missing parent folders too. Its result is not checked; a folder that
        // cannot be made surfaces as a failed write below.
        QDir().mkpath(folder);
        // QuickSaveName::path gets an existence test so it can choose a name not already taken in
        // the folder.
        const QString path = QuickSaveName::path(
            folder, QuickSaveName::fileName(title),
            [](const QString &candidate) { return QFileInfo::exists(candidate); });
        UiLanguage &language = self->m_language;
        if (!writeWithLineEnd(path, markup, kUtf8Mark)) {
            self->statusBar()->showMessage(language.LangText(QStringLiteral("Quick Save failed:")) +
                                               QLatin1Char(' ') + path,
                                           kSavedNoteMs);
            return;
        }
        // Success is reported in the window title; failure goes to the status bar for
        // kSavedNoteMs.
        self->setWindowTitle(language.LangText(QStringLiteral("Quick Save To: ")) + path +
                             language.LangText(QStringLiteral(" succeeded!")));
    });
}

void MainWindow::RebuildQuickOpenList()
{
    QMenu *menu = m_menus.menu(QStringLiteral("menuQuickOpen"));
    if (!menu)
        return;
    QAction *empty = nullptr;
    // Every entry with the prefix except the placeholder is removed and deleted, so repeated
    // openings of the File menu do not pile up entries. Actions without the prefix are left
    // untouched.
    for (QAction *entry : menu->actions()) {
        if (!entry->objectName().startsWith(kQuickOpenItem))
            continue;
        if (entry->objectName() == kQuickOpenItem + QLatin1Char('0')) {
            empty = entry;
            continue;
        }
        menu->removeAction(entry);
        delete entry;
    }
    // An untitled page is saved as ".htm", a hidden name.
    const QStringList names =
        QDir(quickSaveFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    // The loop reads names.at(i) by caption index, so captions must hold one caption per name, in
    // the same unsorted order.
    const QStringList captions = QuickSaveName::captions(names);
    for (int i = 0; i < captions.size(); ++i) {
        // A "&" of a file name is shown, not taken as the entry's key; an
        // untitled page (".htm") shows its file's name, not an empty entry.
        const QString shown = captions.at(i).isEmpty() ? names.at(i) : captions.at(i);
        QAction *entry = menu->addAction(MenuText::literal(shown));
        // The i-th caption gets the number i + 1; the third file, for example, becomes
        // "menuQuickOpenItem3", which OpenQuickItem(3) searches for. The data keeps the unescaped
        // caption used to rebuild the path.
        entry->setObjectName(kQuickOpenItem + QString::number(i + 1));
        entry->setData(captions.at(i));
        connect(entry, &QAction::triggered, this, [this, index = i + 1] { OpenQuickItem(index); });
    }
    if (empty) {
        // The placeholder shows only when the folder yielded no captions.
        empty->setVisible(captions.isEmpty());
        empty->setEnabled(false);
    }
}

void MainWindow::OpenQuickItem(int index)
{
    QMenu *menu = m_menus.menu(QStringLiteral("menuQuickOpen"));
    if (!menu)
        return;
    for (QAction *entry : menu->actions()) {
        // The path is derived from the stored caption and the Quick Save folder as read at click
        // time, not at rebuild time. An index with no entry does nothing.
        if (entry->objectName() == kQuickOpenItem + QString::number(index)) {
            m_tabs->OpenAddress(
                QuickSaveName::pathForCaption(quickSaveFolder(), entry->data().toString()));
            return;
        }
    }
}

void MainWindow::OpenQuickFolder()
{
    openWithDesktop(quickSaveFolder());
}

void MainWindow::OpenLocalFile()
{
    // The dialog's outcome is read after setAction: a set cancelled flag or an empty file name
    // opens nothing. The filter alternates description and patterns, separated by "|".
    CommDlg dialog(m_dialogCancelled, m_fileDialogs);
    dialog.setOwner(this);
    dialog.setDialogTitle(m_language.LangText(QStringLiteral("Open file")));
    dialog.setFilter(QStringLiteral("Htm,Html file|*.htm;*.html|All file|*.*"));
    dialog.setFileName(QString());
    dialog.setDefaultExt(QStringLiteral(".htm;*.html"));
    dialog.setFlags(CommDlg::kProgramFlags);
    dialog.setAction(CommDlg::kActionOpen);
    if (m_dialogCancelled.cancelled || dialog.FileName().isEmpty())
        return;
    m_tabs->OpenAddress(dialog.FileName());
    m_tabs->focusCurrentView();
}
