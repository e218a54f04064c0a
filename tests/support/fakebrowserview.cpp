/*
 * Implements a scripted browser view. Each method the program calls appends a short line to
 * m_calls and updates plain fields that the test can also set, so the address, title, document and
 * busy state come back exactly as scripted. Navigate reports the requested address to m_kept, and
 * commits and cancelled navigations are reported there too; addressToKeep reads the result.
 * Document getters and setters act only while hasDocument holds. The factory keeps guarded
 * pointers, so views() skips any view that has since been deleted.
 */
#include "tests/support/fakebrowserview.h"

#include <QTimer>
#include <QWidget>

namespace {

// The address of an empty view: ClosePage returns to it, and hasDocument treats it the same as no
// address.
const QString kBlank = QStringLiteral("about:blank");

// Gives the word used in the "Lifecycle ..." call line. Active, and any value not listed, falls
// through to "Active".
QString lifecycleName(ViewLifecycle state)
{
    switch (state) {
    case ViewLifecycle::Frozen:
        return QStringLiteral("Frozen");
    case ViewLifecycle::Discarded:
        return QStringLiteral("Discarded");
    case ViewLifecycle::Active:
        break;
    }
    return QStringLiteral("Active");
}

} // namespace

// The widget gets the given parent, not this view, and the destructor deletes it.
FakeBrowserView::FakeBrowserView(int slot, QWidget *parent)
    : BrowserView(slot, parent), m_widget(new QWidget(parent))
{
    // Names the widget after its slot, e.g. slot 2 gives "FakeBrowserView2".
    m_widget->setObjectName(QStringLiteral("FakeBrowserView%1").arg(slot));
}

FakeBrowserView::~FakeBrowserView()
{
    // m_widget is a QPointer, so if the parent already deleted the widget this deletes a null
    // pointer and does nothing.
    delete m_widget;
}

QWidget *FakeBrowserView::widget()
{
    return m_widget;
}

void FakeBrowserView::Navigate(const QString &address)
{
    // trimmed() removes the trailing space when the address is empty, so Navigate("") records
    // plain "Navigate", which navigations() turns back into an empty address.
    m_calls << QStringLiteral("Navigate %1").arg(address).trimmed();
    // Only the request is reported here. m_url stays unchanged until a page commits through
    // setLocation or fireNavigateComplete2.
    m_kept.requested(QUrl(address.trimmed()));
}

void FakeBrowserView::GoBack()
{
    m_calls << QStringLiteral("GoBack");
}

void FakeBrowserView::GoForward()
{
    m_calls << QStringLiteral("GoForward");
}

void FakeBrowserView::GoHome()
{
    m_calls << QStringLiteral("GoHome");
}

void FakeBrowserView::Stop()
{
    m_calls << QStringLiteral("Stop");
}

void FakeBrowserView::RequestClose()
{
    m_calls << QStringLiteral("RequestClose");
    // Marks a question as pending so that answerClose emits only once per request. When the answer
    // is not held, it is given at once with the scripted m_closeAnswer.
    m_closeAsked = true;
    if (!m_holdCloseAnswer)
        answerClose(m_closeAnswer);
}

bool FakeBrowserView::answerClose(bool agreed)
{
    // std::exchange clears the pending flag while testing it, so a second answerClose for the same
    // request returns false and emits nothing.
    if (!std::exchange(m_closeAsked, false))
        return false;
    emit CloseAnswered(slot(), agreed);
    return true;
}

void FakeBrowserView::ClosePage()
{
    m_calls << QStringLiteral("ClosePage");
    // Back to about:blank with an empty request, so hasDocument is false afterwards and the
    // document getters return empty strings.
    m_url = kBlank;
    m_kept.requested(QUrl());
    m_title.clear();
    m_busy = false;
}

void FakeBrowserView::Refresh2(int level)
{
    m_calls << QStringLiteral("Refresh2 %1").arg(level);
}

QString FakeBrowserView::LocationName() const
{
    return m_title.isEmpty() ? m_url : m_title;
}

void FakeBrowserView::setTheaterMode(bool on)
{
    m_theaterMode = on;
    m_calls << QStringLiteral("TheaterMode %1").arg(on ? 1 : 0);
}

void FakeBrowserView::SetFocus()
{
    m_calls << QStringLiteral("SetFocus");
}

void FakeBrowserView::setLifecycleState(ViewLifecycle state)
{
    m_lifecycle = state;
    m_calls << QStringLiteral("Lifecycle %1").arg(lifecycleName(state));
}

int FakeBrowserView::QueryStatusWB(int command) const
{
    // Commands never scripted with setQueryStatus report 0.
    return m_status.value(command, 0);
}

PageCommandResult FakeBrowserView::ExecWB(int command, int option, const QVariant &argument)
{
    m_lastExecArgument = argument;
    m_calls << QStringLiteral("ExecWB %1 %2").arg(command).arg(option);
    // A scripted result for the command takes precedence over the built-in zoom handling, but the
    // argument and the call line are recorded first in either case.
    if (m_execResults.contains(command))
        return m_execResults.value(command);
    PageCommandResult result;
    // Without a script, Zoom stores an int argument as the new level and answers with the stored
    // level; any other argument, such as an empty QVariant, only reads it. For example, Zoom with
    // 3 and then Zoom with no argument both output 3. Other commands get a default result.
    if (command == PageCommand::Zoom) {
        if (argument.typeId() == QMetaType::Int)
            m_zoomLevel = argument;
        result.output = m_zoomLevel;
    }
    return result;
}

void FakeBrowserView::findText(const QString &text, bool backward, bool matchCase,
                               std::function<void(FindMatches)> done)
{
    QString call = QStringLiteral("findText ") + text;
    if (backward)
        call += QStringLiteral(" backward");
    if (matchCase)
        call += QStringLiteral(" case");
    m_calls << call;
    // Without a document nothing matches, whatever was scripted.
    const int count = hasDocument() ? m_findCounts.value(text, 0) : 0;
    // A new search text starts again before the first match, while repeating the same text steps
    // on from the current match.
    if (text != m_highlighted)
        m_activeMatch = 0;
    m_highlighted = count > 0 ? text : QString();
    // Forward wraps after the last match and backward wraps before the first. With 3 matches,
    // forward from 0 gives 1 and from 3 gives 1; backward from 0 or 1 gives 3 and from 2 gives 1.
    if (count > 0)
        m_activeMatch =
            backward ? (m_activeMatch <= 1 ? count : m_activeMatch - 1) : m_activeMatch % count + 1;
    // done runs synchronously, and the active match is 0 when nothing matched.
    done({count > 0 ? m_activeMatch : 0, count});
}

bool FakeBrowserView::hasDocument() const
{
    return !m_url.isEmpty() && m_url != kBlank;
}

QString FakeBrowserView::documentTitle() const
{
    return hasDocument() ? m_title : QString();
}

void FakeBrowserView::setDocumentTitle(const QString &title)
{
    m_calls << QStringLiteral("setDocumentTitle %1").arg(title);
    // The call is recorded even without a document, but the title changes only while one is
    // loaded.
    if (hasDocument())
        m_title = title;
}

QString FakeBrowserView::documentURL() const
{
    return hasDocument() ? m_url : QString();
}

void FakeBrowserView::setDocumentCharset(const QString &charset)
{
    m_calls << QStringLiteral("setDocumentCharset %1").arg(charset);
    if (hasDocument())
        m_charset = charset;
}

void FakeBrowserView::setBodyBorder(const BodyBorder &border)
{
    // Borders are kept only while a document is loaded, and this call adds no line to calls().
    if (hasDocument())
        m_bodyBorders.append(border);
}

void FakeBrowserView::documentMarkup(std::function<void(const QString &)> done)
{
    // The text is captured now but delivered on a zero timer tied to this view, so done runs on a
    // later event-loop turn, after the caller has returned.
    const QString markup = hasDocument() ? m_markup : QString();
    QTimer::singleShot(0, this, [done = std::move(done), markup] { done(markup); });
}

void FakeBrowserView::documentText(std::function<void(const QString &)> done)
{
    const QString text = hasDocument() ? m_text : QString();
    QTimer::singleShot(0, this, [done = std::move(done), text] { done(text); });
}

QStringList FakeBrowserView::navigations() const
{
    QStringList addresses;
    const QString prefix = QStringLiteral("Navigate");
    // Only a line that is exactly "Navigate" (an empty address) or that starts with "Navigate "
    // counts; every other call is skipped.
    for (const QString &call : m_calls) {
        if (call == prefix)
            addresses << QString();
        else if (call.startsWith(prefix + QLatin1Char(' ')))
            addresses << call.mid(prefix.size() + 1);
    }
    return addresses;
}

void FakeBrowserView::setLocation(const QString &url, const QString &title)
{
    // Sets the loaded page directly without raising any event, and reports the address to m_kept
    // as committed.
    m_url = url;
    m_kept.committed(QUrl(url));
    m_title = title;
}

void FakeBrowserView::setDocument(const QString &markup, const QString &text,
                                  const QString &charset)
{
    // Stored whatever the address, but the getters show these values only while hasDocument holds.
    m_markup = markup;
    m_text = text;
    m_charset = charset;
}

void FakeBrowserView::fireStatusTextChange(const QString &text)
{
    emit StatusTextChange(slot(), text);
}

void FakeBrowserView::fireProgressChange(int progress, int maximum)
{
    emit ProgressChange(slot(), progress, maximum);
}

void FakeBrowserView::fireTitleChange(const QString &title)
{
    // The title is stored before the signal, so handlers that read LocationName already see the
    // new one.
    m_title = title;
    emit TitleChange(slot(), title);
}

BeforeNavigateArgs FakeBrowserView::fireBeforeNavigate2(const QString &url,
                                                        const QString &targetFrame)
{
    BeforeNavigateArgs args;
    args.url = url;
    args.targetFrameName = targetFrame;
    // Handlers receive a pointer to args and may set cancel. A cancelled address is reported to
    // m_kept, and args goes back to the test.
    emit BeforeNavigate2(slot(), &args);
    if (args.cancel)
        m_kept.cancelled(QUrl(url));
    return args;
}

NewWindowArgs FakeBrowserView::fireNewWindow2()
{
    NewWindowArgs args;
    emit NewWindow2(slot(), &args);
    return args;
}

void FakeBrowserView::fireNavigateComplete2(const QString &url)
{
    // The address is stored and committed before the signal, so handlers that read LocationURL see
    // the new page.
    m_url = url;
    m_kept.committed(QUrl(url));
    emit NavigateComplete2(slot(), url);
}

void FakeBrowserView::fireDownloadComplete()
{
    emit DownloadComplete(slot());
}

WindowClosingArgs FakeBrowserView::fireWindowClosing(bool isChildWindow)
{
    WindowClosingArgs args;
    args.isChildWindow = isChildWindow;
    emit WindowClosing(slot(), &args);
    return args;
}

void FakeBrowserView::finishLoad(const QString &url, const QString &title)
{
    // Busy is cleared before any event, so handlers already see an idle view.
    m_busy = false;
    fireNavigateComplete2(url);
    fireTitleChange(title);
    fireDownloadComplete();
}

BrowserView *FakeBrowserViewFactory::createView(int slot, QWidget *parent)
{
    auto *view = new FakeBrowserView(slot, parent);
    // Only a QPointer is kept; it turns null when the view is deleted elsewhere.
    m_views.append(view);
    return view;
}

QList<FakeBrowserView *> FakeBrowserViewFactory::views() const
{
    QList<FakeBrowserView *> alive;
    // Skips pointers that turned null after their view was deleted.
    for (const QPointer<FakeBrowserView> &view : m_views) {
        if (view)
            alive.append(view);
    }
    return alive;
}

FakeBrowserView *FakeBrowserViewFactory::view(int slot) const
{
    // Returns the earliest-created live view with that slot, or nullptr if there is none.
    for (FakeBrowserView *candidate : views()) {
        if (candidate->slot() == slot)
            return candidate;
    }
    return nullptr;
}
