#include "platform/webengine/pagecommandrunner.h"

#include "platform/browserview.h"
#include "platform/webengine/pagepropertiesdialog.h"
#include "platform/webengine/pagescripts.h"
#include "platform/webengine/webengineview.h"

#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QWebEngineView>

#include <array>

namespace {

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

QWebEngineDownloadRequest::SavePageFormat formatFor(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mht") || suffix == QLatin1String("mhtml"))
        return QWebEngineDownloadRequest::MimeHtmlSaveFormat;
    return QWebEngineDownloadRequest::CompleteHtmlSaveFormat;
}

bool isTextFile(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

} // namespace

PageCommandRunner::PageCommandRunner(WebEngineView &view) : m_view(view)
{}

std::optional<qreal> PageCommandRunner::zoomFactorForLevel(int level)
{
    static constexpr std::array<qreal, 5> factors{0.8, 0.9, 1.0, 1.2, 1.5};
    if (level < 0 || level >= static_cast<int>(factors.size()))
        return std::nullopt;
    return factors[static_cast<size_t>(level)];
}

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

bool PageCommandRunner::canRun(int command) const
{
    if (const auto action = editAction(command))
        return m_view.page()->action(*action)->isEnabled();
    switch (command) {
    case PageCommand::PageSetup:
        return true;
    case PageCommand::Print:
    case PageCommand::PrintPreview:
        return m_view.hasDocument() && m_view.engineView();
    default:
        return m_view.hasDocument();
    }
}

void PageCommandRunner::exec(int command, int option, const QVariant &argument)
{
    if (!canRun(command))
        return;
    if (const auto action = editAction(command)) {
        m_view.page()->triggerAction(*action);
        return;
    }
    switch (command) {
    case PageCommand::SaveAs:
        saveAs(option, argument);
        break;
    case PageCommand::Print:
        print();
        break;
    case PageCommand::PrintPreview:
        printPreview();
        break;
    case PageCommand::PageSetup:
        pageSetup();
        break;
    case PageCommand::Properties:
        showProperties();
        break;
    case PageCommand::Zoom: {
        bool ok = false;
        const int level = argument.toInt(&ok);
        if (const auto factor = zoomFactorForLevel(level); ok && factor)
            m_view.page()->setZoomFactor(*factor);
        break;
    }
    default:
        break;
    }
}

void PageCommandRunner::saveAs(int option, const QVariant &argument)
{
    QString path = argument.toString();
    if (option != PageCommand::OptionDontPrompt) {
        const QString suggested =
            path.isEmpty() ? m_view.documentTitle().simplified() + QStringLiteral(".html") : path;
        path = QFileDialog::getSaveFileName(
            m_view.widget(), QStringLiteral("Save Web Page"), suggested,
            QStringLiteral("Web page, complete (*.html *.htm);;Web archive (*.mht *.mhtml);;"
                           "Text file (*.txt)"));
    }
    if (path.isEmpty())
        return;
    if (!isTextFile(path)) {
        m_view.page()->save(path, formatFor(path));
        return;
    }
    m_view.documentText([path](const QString &text) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toUtf8());
    });
}

QPrinter *PageCommandRunner::preparePrinter(QPrinter &printer) const
{
    if (m_pageLayout)
        printer.setPageLayout(*m_pageLayout);
    return &printer;
}

void PageCommandRunner::printNow(QWebEngineView *view, QPrinter *printer)
{
    // The engine prints asynchronously; the printer must live until it is done.
    QEventLoop loop;
    QObject::connect(view, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
    QObject::connect(view, &QObject::destroyed, &loop, &QEventLoop::quit);
    view->print(printer);
    loop.exec();
}

void PageCommandRunner::print()
{
    QPointer<QWebEngineView> view = m_view.engineView();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(preparePrinter(printer), m_view.widget());
    if (dialog.exec() == QDialog::Accepted && view)
        printNow(view, &printer);
}

void PageCommandRunner::printPreview()
{
    QPointer<QWebEngineView> view = m_view.engineView();
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(preparePrinter(printer), m_view.widget());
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
    QPageSetupDialog dialog(preparePrinter(printer), m_view.widget());
    if (dialog.exec() == QDialog::Accepted)
        m_pageLayout = printer.pageLayout();
}

void PageCommandRunner::showProperties()
{
    const QString title = m_view.documentTitle();
    const QString address = m_view.LocationURL();
    const QString charset = m_view.documentCharset();
    QPointer<QWidget> parent = m_view.widget();
    m_view.runScript(PageScripts::documentSize(), [=](const QString &bytes) {
        if (!parent)
            return;
        const QString size =
            bytes.isEmpty() ? QStringLiteral("Unknown") : QStringLiteral("%1 bytes").arg(bytes);
        // Not inside the engine's callback: the dialog runs an event loop of its own.
        QTimer::singleShot(
            0, parent, [=] { PagePropertiesDialog(title, address, charset, size, parent).exec(); });
    });
}
