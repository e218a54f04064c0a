/*
 * Runs a close question as a queue of guarded view pointers. ask fills the queue. askNext asks the
 * first live view and waits for either its answer or its destruction. answered then moves on to
 * the next view or ends the question. The done callback is moved out before it runs, so it fires
 * at most once per question.
 */
#include "brivane/window/tabs/pageclosequestion.h"

#include "platform/browserview.h"

PageCloseQuestion::PageCloseQuestion(QObject *parent) : QObject(parent)
{}

bool PageCloseQuestion::ask(const QList<BrowserView *> &views, Done done)
{
    if (m_asking)
        return false;
    m_asking = true;
    m_done = std::move(done);
    m_pending.clear();
    for (BrowserView *view : views)
        m_pending.append(view);
    askNext();
    return true;
}

void PageCloseQuestion::askNext()
{
    while (!m_pending.isEmpty()) {
        // A view destroyed while it waited in the queue is a null QPointer here and is skipped.
        BrowserView *view = m_pending.takeFirst();
        if (!view)
            continue;
        m_answer = connect(view, &BrowserView::CloseAnswered, this,
                           [this](int, bool agreed) { answered(agreed); });
        // A view that disappears without answering counts as agreeing.
        m_gone = connect(view, &QObject::destroyed, this, [this] { answered(true); });
        view->RequestClose();
        return;
    }
    m_asking = false;
    if (Done done = std::exchange(m_done, {}))
        done(true);
}

void PageCloseQuestion::answered(bool agreed)
{
    // Both connections are dropped before anything else, so this view's later answer or
    // destruction cannot count a second time.
    disconnect(m_answer);
    disconnect(m_gone);
    if (agreed) {
        askNext();
        return;
    }
    m_pending.clear();
    m_asking = false;
    if (Done done = std::exchange(m_done, {}))
        done(false);
}
