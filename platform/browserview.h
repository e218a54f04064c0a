#pragma once
// The browser view contract: what the program asks of the HTML view of one
// tab. The program only talks to views through this interface; the real
// implementation sits on Qt WebEngine, tests use a scriptable fake.
//
// Every event carries the slot number of the view that raised it. Events with
// an out-parameter (cancel, the new view) are delivered synchronously with a
// direct connection, so the handler's answer takes effect before anything
// loads. Calls on a view never throw and never block: reading the document's
// markup or text is asynchronous and answers through a callback.

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

// Command ids of the view's command interface (the page commands use them).
namespace PageCommand {
inline constexpr int SaveAs = 4;
inline constexpr int Print = 6;
inline constexpr int PrintPreview = 7;
inline constexpr int PageSetup = 8;
inline constexpr int Properties = 10;
inline constexpr int Cut = 11;
inline constexpr int Copy = 12;
inline constexpr int Paste = 13;
inline constexpr int SelectAll = 17;
inline constexpr int Zoom = 19;

inline constexpr int StatusSupported = 1;
inline constexpr int StatusEnabled = 2;
inline constexpr int OptionDefault = 0;
inline constexpr int OptionDontPrompt = 2;

// Result codes of a command call.
inline constexpr quint32 Done = 0;
inline constexpr quint32 NotSupported = 0x80040100;
inline constexpr quint32 Failed = 0x80004005;
} // namespace PageCommand

// What a page command call gave back: its code, a description of a failure,
// and the command's output (the text size level; the file a save wrote).
struct PageCommandResult
{
    quint32 code = PageCommand::Done;
    QString description;
    QVariant output;

    bool failed() const { return code != PageCommand::Done; }
};

// The matches of a search on the page: the active one counts from 1; 0 of 0
// when nothing matched.
struct FindMatches
{
    int active = 0;
    int count = 0;
};

// How much of a hidden view the engine keeps alive. A frozen view keeps its
// page but runs no script; a discarded view frees its renderer and keeps only
// its address, title and history, and reloads when it becomes active again.
enum class ViewLifecycle { Active, Frozen, Discarded };

class BrowserView;

// BeforeNavigate2: set cancel to stop the navigation before anything loads.
struct BeforeNavigateArgs
{
    QString url;
    int flags = 0;
    QString targetFrameName;
    bool cancel = false;
};

// NewWindow2: the handler hands back a fresh view for the page to load into,
// or cancels. A request left with neither is refused.
struct NewWindowArgs
{
    BrowserView *newView = nullptr;
    bool cancel = false;
};

// WindowClosing: the page asks to close its window.
struct WindowClosingArgs
{
    bool isChildWindow = false;
    bool cancel = false;
};

// The page body's border, set by the page-border rule.
struct BodyBorder
{
    QColor topLeft;
    QColor bottomRight;
    int width = 1;
    QString style = QStringLiteral("solid");
};

class BrowserView : public QObject
{
    Q_OBJECT
public:
    explicit BrowserView(int slot, QObject *parent = nullptr) : QObject(parent), m_slot(slot) {}
    ~BrowserView() override = default;

    int slot() const { return m_slot; }

    // The widget that shows the page; the window places, shows and stacks it.
    virtual QWidget *widget() = 0;

    // Navigation. The empty text and "about:blank" blank the view.
    virtual void Navigate(const QString &address) = 0;
    void Navigate2(const QString &address) { Navigate(address); }
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void GoHome() = 0;
    virtual void Stop() = 0;
    // Asks the page whether it may be closed: its unload handlers run and may
    // ask the user "leave this page?". CloseAnswered follows, also when
    // nothing was asked (callers take it at any time, during this call too).
    // A page whose dialog shows agrees at once, its dialog withdrawn: a
    // page's dialogs never keep its tab open.
    virtual void RequestClose() = 0;
    // Ends the page at once: its loading, scripts, requests and sound stop and
    // the view is blank (a closed tab that is not kept for close undo). The
    // page is not asked (RequestClose does that).
    virtual void ClosePage() = 0;
    // 0: refresh this view; 1: refresh as part of Refresh All.
    virtual void Refresh2(int level) = 0;

    virtual QString LocationURL() const = 0;
    // What a reopened session must bring back: the address the view was last
    // asked to open, from the request until a page of another address takes
    // its place (a redirect, a link) - also while the old page still shows,
    // and after the load failed or was stopped; the address shown when the
    // view was asked for nothing or for the blank page, or when the request
    // was cancelled in BeforeNavigate2. Never an address the engine refused
    // to open (see addressRefused): while a navigation the page started is
    // under way, and after the engine refused it, the page before it counts.
    virtual QString addressToKeep() const = 0;
    // True while the view shows the engine's refusal of the address shown: a
    // page asked for an address its engine does not let it open (a local
    // page a web address, say). The program keeps no such address, in the
    // history or anywhere: it would open it itself. A view whose engine
    // refuses nothing keeps the default.
    virtual bool addressRefused() const { return false; }
    virtual QString LocationName() const = 0;
    // True for the whole navigation, from its start until the load has finished.
    virtual bool Busy() const = 0;

    virtual void setTheaterMode(bool on) = 0;
    virtual bool TheaterMode() const = 0;

    // Gives the page the keyboard focus.
    virtual void SetFocus() = 0;
    // Only a hidden view may be discarded; the request is ignored while it is shown.
    virtual void setLifecycleState(ViewLifecycle state) = 0;

    // Page commands: the status has StatusSupported for a command the view
    // knows and StatusEnabled when it can run now.
    //
    // Zoom takes a text size level 0 (smallest) to 4 (largest) as a 32-bit
    // integer and sets it; any other argument only asks. Either way the
    // output is the level shown, or nothing when the page is at no level.
    // Save as asks where to save unless told not to prompt; without a prompt
    // the argument is the file (a bare name lands in the download folder;
    // none at all saves the page alone, named after its title), its suffix
    // chooses the form (".txt" the text), and the output is the file written.
    // Print without a prompt prints into the PDF file the argument names.
    virtual int QueryStatusWB(int command) const = 0;
    virtual PageCommandResult ExecWB(int command, int option, const QVariant &argument = {}) = 0;

    // Finds text on the page and highlights the matches; done gets the
    // matches. The empty text clears the highlight.
    virtual void findText(const QString &text, bool backward, bool matchCase,
                          std::function<void(FindMatches)> done) = 0;

    // The document. A blank view has no document: reads give empty, writes do nothing.
    virtual bool hasDocument() const = 0;
    // The document is a notice of the program's own in place of the page at
    // the address (the page was not loaded while working offline): there is
    // no page to save.
    virtual bool showsStandIn() const { return false; }
    virtual QString documentTitle() const = 0;
    virtual void setDocumentTitle(const QString &title) = 0;
    virtual QString documentURL() const = 0;
    // The character set in lower case ("shift_jis", "euc-jp", "gb2312" ...).
    virtual QString documentCharset() const = 0;
    // Shows the document again decoded with this character set; reloads keep
    // it until the view goes to another address.
    virtual void setDocumentCharset(const QString &charset) = 0;
    virtual void setBodyBorder(const BodyBorder &border) = 0;
    // innerHTML / innerText of the root element, delivered later on the UI thread.
    virtual void documentMarkup(std::function<void(const QString &)> done) = 0;
    virtual void documentText(std::function<void(const QString &)> done) = 0;

    // The view's mark: "" ordinary, "NewWindow" pending pop-up, "shit" discarded pop-up.
    QString mark() const { return m_mark; }
    void setMark(const QString &mark) { m_mark = mark; }

Q_SIGNALS:
    void StatusTextChange(int slot, const QString &text);
    // progress of maximum while loading; progress -1 of maximum 0 when the load has ended.
    void ProgressChange(int slot, int progress, int maximum);
    void TitleChange(int slot, const QString &text);
    void BeforeNavigate2(int slot, BeforeNavigateArgs *args);
    void NewWindow2(int slot, NewWindowArgs *args);
    void NavigateComplete2(int slot, const QString &url);
    void DownloadComplete(int slot);
    void WindowClosing(int slot, WindowClosingArgs *args);
    // The answer to RequestClose: agreed, or the user chose to stay.
    void CloseAnswered(int slot, bool agreed);

private:
    int m_slot;
    QString m_mark;
};

// Creates the view of a slot. The window owns the views it creates.
class BrowserViewFactory
{
public:
    virtual ~BrowserViewFactory() = default;
    virtual BrowserView *createView(int slot, QWidget *parent) = 0;
};
