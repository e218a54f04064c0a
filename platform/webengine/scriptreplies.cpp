/*
 * Each run stores its callback under a fresh id. The engine's reply and a timeout timer both call
 * answer with that id, and whichever comes first removes the entry, so the later one finds
 * nothing.
 */
#include "platform/webengine/scriptreplies.h"

#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

ScriptReplies::ScriptReplies(int timeoutMs, QObject *parent)
    : QObject(parent), m_timeoutMs(timeoutMs)
{}

void ScriptReplies::run(QWebEnginePage *page, const QString &script, Callback done)
{
    const quint64 id = m_nextId++;
    m_pending.emplace(id, std::move(done));
    // The engine may reply after this object is gone; the guarded pointer turns such a reply into
    // nothing.
    QPointer<ScriptReplies> self(this);
    // The application's own world: page scripts cannot tamper with the
    // prototypes these scripts use.
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                        [self, id](const QVariant &result) {
                            if (self)
                                self->answer(id, result.toString());
                        });
    QTimer::singleShot(m_timeoutMs, this, [this, id] { answer(id, QString()); });
}

void ScriptReplies::answerAllEmpty()
{
    // Callbacks are moved out before any runs, so a callback that starts a new run adds to the
    // emptied map and is not answered in this pass.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto &entry : pending)
        entry.second(QString());
}

void ScriptReplies::answer(quint64 id, const QString &result)
{
    const auto it = m_pending.find(id);
    if (it == m_pending.end())
        return;
    // The entry is erased before the callback runs, so a callback that re-enters this object sees
    // its own entry gone.
    Callback done = std::move(it->second);
    m_pending.erase(it);
    done(result);
}
