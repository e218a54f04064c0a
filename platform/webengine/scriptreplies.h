#pragma once
// Runs scripts in a page for callers that must get an answer: each callback
// is called exactly once on the UI thread, with the script's result as text,
// or with the empty text when the renderer died or no answer came in time
// (the engine never answers while the renderer is dead). Callbacks still
// pending when this object is destroyed are dropped.

#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QWebEnginePage;

class ScriptReplies : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(const QString &)>;

    explicit ScriptReplies(int timeoutMs, QObject *parent = nullptr);

    void run(QWebEnginePage *page, const QString &script, Callback done);
    // Answers every pending callback with the empty text (the renderer died).
    void answerAllEmpty();
    int pendingCount() const { return static_cast<int>(m_pending.size()); }

private:
    void answer(quint64 id, const QString &result);

    int m_timeoutMs;
    quint64 m_nextId = 0;
    std::map<quint64, Callback> m_pending;
};
