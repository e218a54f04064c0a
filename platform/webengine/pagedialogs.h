#pragma once
// The script dialogs of one view's page. The engine asks for an answer
// synchronously, so each dialog waits in a local event loop while the rest
// of the program goes on. A page that shows dialogs in a loop must not trap
// the user: from its second dialog on a document offers to stop its further
// dialogs, and closing the page withdraws a dialog that shows. Dialogs that
// are not shown get the safe answer at once (no, cancel; "leave this page?"
// is answered leave).

#include "platform/webengine/prompter.h"

#include <QObject>
#include <QPointer>

#include <functional>

class PageDialogs : public QObject
{
    Q_OBJECT
public:
    PageDialogs(Prompter *prompter, QWidget *area, QObject *parent = nullptr);

    // Shows the dialog and waits for its answer.
    ScriptDialogAnswer ask(ScriptDialog dialog);
    bool isShowing() const { return m_showing; }

    // The page is closing: a dialog that shows is withdrawn and further ones
    // are not shown. then runs once no dialog of the page waits any more,
    // from the event loop (the page may be deleted then).
    void silence(std::function<void()> then);
    // A new document: its dialogs are counted from the first and may show.
    void documentChanged();
    // The document shows no further dialogs (it is being closed).
    void silenceDocument() { m_silenced = true; }

    static ScriptDialogAnswer safeAnswer(ScriptDialogKind kind);

private:
    Prompter *m_prompter;
    QPointer<QWidget> m_area;
    int m_shown = 0;
    bool m_stopped = false;
    bool m_silenced = false;
    bool m_showing = false;
    std::function<void()> m_withdraw;
    std::function<void()> m_afterUnwound;
};
