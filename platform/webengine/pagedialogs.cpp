/*
 * Shows a page's script dialogs one at a time through the prompter and holds the script's call in
 * a local event loop until the dialog is answered or withdrawn. When a dialog cannot or should not
 * show, a fixed answer is given instead. From the second dialog of a document on, the user is
 * offered to stop further dialogs; stopping, silencing and the count all reset when the document
 * changes.
 */
#include "platform/webengine/pagedialogs.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <optional>

PageDialogs::PageDialogs(Prompter *prompter, QWidget *area, QObject *parent)
    : QObject(parent), m_prompter(prompter), m_area(area)
{}

ScriptDialogAnswer PageDialogs::safeAnswer(ScriptDialogKind kind)
{
    ScriptDialogAnswer answer;
    // Alerts and leave-page questions are accepted, and any other kind is refused.
    answer.accepted = kind == ScriptDialogKind::Alert || kind == ScriptDialogKind::LeavePage;
    return answer;
}

ScriptDialogAnswer PageDialogs::ask(ScriptDialog dialog)
{
    // One dialog at a time: the page's script waits for it anyway.
    if (m_stopped || m_silenced || m_showing || !m_area)
        return safeAnswer(dialog.kind);
    if (dialog.kind != ScriptDialogKind::LeavePage)
        dialog.offerToStop = ++m_shown > 1;

    std::optional<ScriptDialogAnswer> answer;
    QEventLoop loop;
    m_showing = true;
    m_withdraw = [&loop] { loop.quit(); };
    QPointer<QWidget> shown =
        m_prompter->showScriptDialog(m_area, dialog, [&answer, &loop](const ScriptDialogAnswer &a) {
            answer = a;
            loop.quit();
        });
    // A prompter may answer from inside showScriptDialog; quit() before exec() would do nothing,
    // so the loop runs only while no answer has come.
    if (!answer && shown)
        loop.exec();
    delete shown;
    m_showing = false;
    m_withdraw = nullptr;

    if (answer && answer->stopFurther)
        m_stopped = true;
    // Silence's follow-up runs after this call has returned to the engine, not inside its event
    // loop.
    if (m_afterUnwound)
        QTimer::singleShot(0, this, std::exchange(m_afterUnwound, {}));
    return answer.value_or(safeAnswer(dialog.kind));
}

void PageDialogs::silence(std::function<void()> then)
{
    m_silenced = true;
    if (m_showing) {
        m_afterUnwound = std::move(then);
        m_withdraw();
        return;
    }
    QTimer::singleShot(0, this, std::move(then));
}

void PageDialogs::documentChanged()
{
    m_shown = 0;
    m_stopped = false;
    m_silenced = false;
}
