/*
 * Carries out a view's page commands by mapping each command id onto the page's edit actions, file
 * and print dialogs, the engine's save and print calls, and page scripts. It reports the outcome
 * as a PageCommandResult. exec asks queryStatus first, which asks canRun, so a disabled or unknown
 * command returns NotSupported and does nothing. Saving, text saving and printing wait in local
 * event loops until the engine's asynchronous work ends, so the result reports what actually
 * happened. The layout chosen in page setup is kept in one static and used by every later print.
 */
#include "platform/webengine/pagecommandrunner.h"

#include "platform/webengine/downloadlocation.h"
#include "platform/webengine/pagepropertiesdialog.h"
#include "platform/webengine/pagescripts.h"
#include "platform/webengine/webengineview.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <array>

namespace {

// Both canRun and exec try this mapping first, so the four edit commands go straight to the page's
// own actions.
std::optional<QWebEnginePage::WebAction> editAction(int command)
{
    switch (command) {
    case PageCommand::Cut:
        return QWebEnginePage::Cut;
    case PageCommand::Copy:
        return QWebEnginePage::Copy;
    case PageCommand::Paste:
        return QWebEnginePage::Paste;
    case PageCommand::SelectAll:
        return QWebEnginePage::SelectAll;
    default:
        return std::nullopt;
    }
}

// "mht" or "mhtml", in any case, gives an MHTML archive; any other suffix, including "htm" or
// none, gives complete HTML.
QWebEngineDownloadRequest::SavePageFormat formatFor(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mht") || suffix == QLatin1String("mhtml"))
        return QWebEngineDownloadRequest::MimeHtmlSaveFormat;
    return QWebEngineDownloadRequest::CompleteHtmlSaveFormat;
}

// Only the suffix counts: "notes.TXT" is a text file, "notes.txt.html" is not.
bool isTextFile(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

PageCommandResult failure(const QString &description)
{
    return {PageCommand::Failed, description, {}};
}

PageCommandResult wrote(const QString &path)
{
    return {PageCommand::Done, {}, path};
}

// Indexed by text size level: level 2 is the normal size 1.0, and level 4 is 1.5.
constexpr std::array<qreal, 5> kZoomFactors{0.8, 0.9, 1.0, 1.2, 1.5};
constexpr int kPrintDotsPerInch = 300;
// How long the engine may take to begin saving a page.
constexpr int kSaveStartLimitMs = 10000;

QString downloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

} // namespace

PageCommandRunner::PageCommandRunner(WebEngineView &view) : m_view(view)
{}

// Example: level 3 gives 1.2; level -1 or 5 gives nothing, so zoom leaves the size alone.
std::optional<qreal> PageCommandRunner::zoomFactorForLevel(int level)
{
    if (level < 0 || level >= static_cast<int>(kZoomFactors.size()))
        return std::nullopt;
    return kZoomFactors[static_cast<size_t>(level)];
}

// A fuzzy compare lets a factor read back from the engine with a rounding error still match; a
// factor outside the table, such as 1.1, has no level.
std::optional<int> PageCommandRunner::levelForZoomFactor(qreal factor)
{
    for (size_t level = 0; level < kZoomFactors.size(); ++level)
        if (qFuzzyCompare(kZoomFactors[level], factor))
            return static_cast<int>(level);
    return std::nullopt;
}

// An absolute path is returned unchanged, even when a file exists there.
QString PageCommandRunner::unpromptedSavePath(const QString &argument, const QString &title,
                                              const QString &downloadFolder)
{
    if (!argument.isEmpty() && QFileInfo(argument).isAbsolute())
        return argument;
    // A name of its own never goes into whatever folder the program was
    // started from, and never replaces a file the user keeps there.
    const QString name = argument.isEmpty()
                             ? DownloadLocation::pageFileName(title, QStringLiteral(".html"))
                             : DownloadLocation::safeFileName(argument);
    return DownloadLocation::freePath(downloadFolder, name);
}

// Commands outside this list return 0: neither supported nor enabled.
int PageCommandRunner::queryStatus(int command) const
{
    switch (command) {
    case PageCommand::SaveAs:
    case PageCommand::Print:
    case PageCommand::PrintPreview:
    case PageCommand::PageSetup:
    case PageCommand::Properties:
    case PageCommand::Cut:
    case PageCommand::Copy:
    case PageCommand::Paste:
    case PageCommand::SelectAll:
    case PageCommand::Zoom:
        return PageCommand::StatusSupported | (canRun(command) ? PageCommand::StatusEnabled : 0);
    default:
        return 0;
    }
}

// Edit commands follow the enabled state of the page's own action. Print and preview also need an
// engine view widget, and the other commands, apart from page setup and zoom, need a loaded
// document.
bool PageCommandRunner::canRun(int command) const
{
    if (const auto action = editAction(command))
        return m_view.page()->action(*action)->isEnabled();
    switch (command) {
    case PageCommand::PageSetup:
    case PageCommand::Zoom:
        return true;
    case PageCommand::Print:
    case PageCommand::PrintPreview:
        return m_view.hasDocument() && m_view.engineView();
    default:
        return m_view.hasDocument();
    }
}

PageCommandResult PageCommandRunner::exec(int command, int option, const QVariant &argument)
{
    if (!(queryStatus(command) & PageCommand::StatusEnabled))
        return {PageCommand::NotSupported, {}, {}};
    if (const auto action = editAction(command)) {
        m_view.page()->triggerAction(*action);
        // The edit action is started and a default result is returned without waiting for it.
        return {};
    }
    switch (command) {
    case PageCommand::SaveAs:
        return saveAs(option, argument);
    case PageCommand::Print:
        return print(option, argument);
    case PageCommand::PrintPreview:
        // Preview, page setup and properties always return a default result, whatever the user
        // chose.
        printPreview();
        break;
    case PageCommand::PageSetup:
        pageSetup();
        break;
    case PageCommand::Properties:
        showProperties();
        break;
    case PageCommand::Zoom:
        return zoom(argument);
    default:
        break;
    }
    return {};
}

PageCommandResult PageCommandRunner::zoom(const QVariant &argument)
{
    // Only a 32-bit level sets the size; the level query passes a 16-bit one.
    if (argument.typeId() == QMetaType::Int) {
        // A level outside 0 to 4 changes nothing, but the current level is still reported.
        if (const auto factor = zoomFactorForLevel(argument.toInt()))
            m_view.page()->setZoomFactor(*factor);
    }
    PageCommandResult result;
    // When the current factor is not in the table, output stays empty.
    if (const auto level = levelForZoomFactor(m_view.page()->zoomFactor()))
        result.output = *level;
    return result;
}

PageCommandResult PageCommandRunner::saveAs(int option, const QVariant &argument)
{
    QString path = argument.toString();
    auto format = QWebEngineDownloadRequest::CompleteHtmlSaveFormat;
    // The download folder is made when missing: the dialog would otherwise
    // offer whatever folder the program was started from.
    const QString folder = downloadFolder();
    QDir().mkpath(folder);
    if (option == PageCommand::OptionDontPrompt) {
        // Without a name the page is saved alone, one HTML file without its pictures.
        if (path.isEmpty())
            format = QWebEngineDownloadRequest::SingleHtmlSaveFormat;
        // Example: an empty argument becomes the page's title with ".html" in the download folder,
        // saved in the single-file format.
        path = unpromptedSavePath(path, m_view.documentTitle(), folder);
    } else {
        const QString suggested =
            path.isEmpty()
                ? DownloadLocation::pageFileName(m_view.documentTitle(), QStringLiteral(".html"))
                : path;
        // QDir::filePath leaves an absolute path unchanged, so a full path passed as the argument
        // opens the dialog right there.
        path = QFileDialog::getSaveFileName(
            m_view.widget(), m_view.LangText(QStringLiteral("Save Web Page")),
            QDir(folder).filePath(suggested),
            QStringList{m_view.LangText(QStringLiteral("Web page, complete (*.html *.htm)")),
                        m_view.LangText(QStringLiteral("Web archive (*.mht *.mhtml)")),
                        m_view.LangText(QStringLiteral("Text file (*.txt)"))}
                .join(QStringLiteral(";;")));
        // Cancel: nothing is saved and a default result is returned.
        if (path.isEmpty())
            return {};
    }
    // A ".txt" name, typed or given, saves the document's text whatever format was chosen.
    if (isTextFile(path))
        return saveText(path);
    // The single-file format chosen for an unnamed unprompted save is kept even though the
    // generated name ends in ".html".
    if (format != QWebEngineDownloadRequest::SingleHtmlSaveFormat)
        format = formatFor(path);
    return savePage(path, format);
}

PageCommandResult PageCommandRunner::savePage(const QString &path,
                                              QWebEngineDownloadRequest::SavePageFormat format)
{
    // The engine writes the page as a download of its own; the command
    // waits for it, so that what the user is told is what happened.
    QPointer<QWebEngineDownloadRequest> saving;
    QEventLoop loop;
    // Connected before save() is called, so a download request made inside that call is not
    // missed.
    QObject::connect(m_view.page()->profile(), &QWebEngineProfile::downloadRequested, &loop,
                     [&saving, &loop](QWebEngineDownloadRequest *download) {
                         // Only the first save-page download is followed; other downloads of the
                         // profile that start meanwhile are ignored.
                         if (saving || !download->isSavePageDownload())
                             return;
                         saving = download;
                         QObject::connect(download, &QWebEngineDownloadRequest::isFinishedChanged,
                                          &loop, &QEventLoop::quit);
                         // A download that finished before the connection was made will not signal
                         // again, so the loop is told to quit now.
                         if (download->isFinished())
                             loop.quit();
                     });
    // A save the engine never starts (nothing to save) ends the wait too.
    QTimer::singleShot(kSaveStartLimitMs, &loop, [&saving, &loop] {
        if (!saving)
            loop.quit();
    });
    // Taken before saving, so an existing file the engine leaves untouched counts as a failure.
    const QDateTime before = QFileInfo(path).lastModified();
    m_view.page()->save(path, format);
    // quit() before exec() does nothing, so a save that finished inside save() would otherwise
    // wait forever: the timer quits only while nothing is being saved.
    if (!saving || !saving->isFinished())
        loop.exec();
    if (!saving)
        return failure(QStringLiteral("%1: the page could not be saved").arg(path));
    // An interrupted download reports the engine's own reason next to the path.
    if (saving->state() != QWebEngineDownloadRequest::DownloadCompleted)
        return failure(QStringLiteral("%1: %2").arg(path, saving->interruptReasonString()));
    // The engine calls a save complete even when the file could not be
    // written (a folder that takes no files): the file itself tells, new
    // or written anew.
    const QFileInfo written(path);
    if (!written.isFile() || written.lastModified() == before)
        return failure(QStringLiteral("%1: the file could not be written").arg(path));
    return wrote(path);
}

PageCommandResult PageCommandRunner::saveText(const QString &path)
{
    // Waits for the text so that a file that cannot be written is reported
    // as the command's failure, not passed over.
    std::optional<QString> text;
    QEventLoop loop;
    // The callback may run before documentText returns, which is why the loop runs only while no
    // text has arrived.
    m_view.documentText([&text, &loop](const QString &answer) {
        text = answer;
        loop.quit();
    });
    if (!text)
        loop.exec();
    QFile file(path);
    // The text is written as UTF-8 and replaces any earlier content of the file; an open, write or
    // flush error becomes the failure's text.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.value_or(QString()).toUtf8()) < 0 || !file.flush())
        return failure(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return wrote(path);
}

std::optional<QPageLayout> &PageCommandRunner::chosenLayout()
{
    // One layout shared by every runner; it stays empty until page setup is first accepted.
    static std::optional<QPageLayout> layout;
    return layout;
}

void PageCommandRunner::preparePrinter(QPrinter &printer)
{
    // The engine hands each page over as a picture at the printer's
    // resolution: at the 1200 dots per inch of a high-resolution printer an
    // A4 page is over 500 MB and a preview takes many seconds a page.
    printer.setResolution(kPrintDotsPerInch);
    // Without a chosen layout the printer keeps its own default page.
    if (chosenLayout())
        printer.setPageLayout(*chosenLayout());
}

bool PageCommandRunner::printNow(QWebEngineView *view, QPrinter *printer)
{
    // The engine prints asynchronously; the printer must live until it is done.
    bool succeeded = false;
    QEventLoop loop;
    QObject::connect(view, &QWebEngineView::printFinished, &loop, [&](bool success) {
        succeeded = success;
        loop.quit();
    });
    // A view destroyed in mid-print also ends the wait, and the print counts as failed.
    QObject::connect(view, &QObject::destroyed, &loop, &QEventLoop::quit);
    view->print(printer);
    loop.exec();
    return succeeded;
}

PageCommandResult PageCommandRunner::print(int option, const QVariant &argument)
{
    // Only an unprompted print with a path goes to PDF, without a dialog; a prompted print ignores
    // the argument.
    if (option == PageCommand::OptionDontPrompt && !argument.toString().isEmpty())
        return printToPdf(argument.toString());
    // Held weakly: the dialog runs its own event loop, during which the view may go away.
    QPointer<QWebEngineView> view = m_view.engineView();
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintDialog dialog(&printer, m_view.widget());
    // Cancelling, or a view gone while the dialog was open, returns a default result rather than a
    // failure.
    if (dialog.exec() != QDialog::Accepted || !view)
        return {};
    if (!printNow(view, &printer))
        return failure(QStringLiteral("The page could not be printed."));
    return {};
}

PageCommandResult PageCommandRunner::printToPdf(const QString &path)
{
    QPointer<QWebEnginePage> page = m_view.page();
    // With no page setup chosen, the PDF uses A4 portrait with margins of 10 on each side.
    QPageLayout layout = chosenLayout().value_or(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)));
    bool succeeded = false;
    QEventLoop loop;
    QObject::connect(page, &QWebEnginePage::pdfPrintingFinished, &loop,
                     [&](const QString &, bool success) {
                         succeeded = success;
                         loop.quit();
                     });
    // If the page is destroyed, the wait ends with succeeded still false, which is reported as a
    // failure.
    QObject::connect(page, &QObject::destroyed, &loop, &QEventLoop::quit);
    page->printToPdf(path, layout);
    loop.exec();
    if (!succeeded)
        return failure(QStringLiteral("%1: the page could not be printed to this file.").arg(path));
    return wrote(path);
}

void PageCommandRunner::printPreview()
{
    QPointer<QWebEngineView> view = m_view.engineView();
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPrintPreviewDialog preview(&printer, m_view.widget());
    preview.setObjectName(QStringLiteral("PrintPreview"));
    // Each time the preview needs its pages, the engine prints them again; if the view is gone,
    // nothing is drawn.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [view](QPrinter *target) {
                         if (view)
                             printNow(view, target);
                     });
    preview.exec();
}

void PageCommandRunner::pageSetup()
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    QPageSetupDialog dialog(&printer, m_view.widget());
    // Cancel keeps the earlier layout; an accepted one is used by later prints and previews in
    // every view.
    if (dialog.exec() == QDialog::Accepted)
        chosenLayout() = printer.pageLayout();
}

void PageCommandRunner::showProperties()
{
    PagePropertiesDialog::Facts facts;
    facts.title = m_view.documentTitle();
    facts.address = m_view.LocationURL();
    facts.charset = m_view.documentCharset();
    const QUrl address(facts.address);
    // Security is set only for https addresses; any other address leaves it at the Facts default.
    if (address.scheme() == QLatin1String("https"))
        facts.security = m_view.certificateTrusted(address)
                             ? PagePropertiesDialog::Facts::Security::Encrypted
                             : PagePropertiesDialog::Facts::Security::Untrusted;
    // The script answers later, and the view's widget may be gone by then; in that case no dialog
    // shows.
    QPointer<QWidget> parent = m_view.widget();
    // The text lookup is taken now: it outlives the view it came from.
    const PagePropertiesDialog::Lookup lookup = m_view.textLookup();
    // Copied by value and mutable, so the copy of facts can be filled in after this method
    // returns.
    m_view.runScript(PageScripts::documentFacts(), [=](const QString &json) mutable {
        if (!parent)
            return;
        // A malformed or empty answer gives an empty object, so size, type and modified are left
        // as empty strings.
        const QJsonObject read = QJsonDocument::fromJson(json.toUtf8()).object();
        facts.size = read.value(QStringLiteral("size")).toString();
        facts.type = read.value(QStringLiteral("type")).toString();
        facts.modified = read.value(QStringLiteral("modified")).toString();
        // Not inside the engine's callback: the dialog runs an event loop of its own.
        QTimer::singleShot(0, parent, [=] { PagePropertiesDialog(facts, lookup, parent).exec(); });
    });
}
