/*
 * Asks the user about each feature request through the prompter and passes every decision to the
 * engine through the answer callback. Requests are keyed by origin and feature; m_showing holds
 * the open questions and m_refused the refusals, and both are cleared when the document changes.
 */
#include "platform/webengine/featurequestions.h"

#include "platform/webengine/prompter.h"

#include <QWidget>

FeatureQuestions::FeatureQuestions(Prompter *prompter, QWidget *area, Answer answer,
                                   QObject *parent)
    : QObject(parent), m_prompter(prompter), m_area(area), m_answer(std::move(answer))
{}

FeatureQuestions::~FeatureQuestions()
{
    // A question still showing must not answer into this object.
    for (const QPointer<QWidget> &question : std::as_const(m_showing))
        delete question.data();
}

void FeatureQuestions::request(const QUrl &origin, QWebEnginePage::Feature feature)
{
    const Key key(origin, int(feature));
    // Refused before, or there is nowhere to ask: the request is refused at once without asking.
    if (m_refused.contains(key) || !m_prompter || !m_area) {
        m_answer(origin, feature, false);
        return;
    }
    if (m_showing.contains(key))
        return;
    // Noted before asking: a prompter may answer at once, from inside the call.
    m_showing.insert(key, nullptr);
    QWidget *shown = m_prompter->askFeature(m_area, origin, feature,
                                            [this, key](bool allow) { answered(key, allow); });
    // A prompter that answered inside askFeature has already removed the key through answered(),
    // so the widget is stored only for a question that is still open.
    if (shown && m_showing.contains(key))
        m_showing.insert(key, shown);
}

void FeatureQuestions::answered(const Key &key, bool allow)
{
    m_showing.remove(key);
    if (!allow)
        m_refused.insert(key);
    // A refusal is remembered before the engine hears it, so a request made from inside the answer
    // is refused at once.
    m_answer(key.first, QWebEnginePage::Feature(key.second), allow);
}

void FeatureQuestions::documentChanged()
{
    const QHash<Key, QPointer<QWidget>> showing = std::exchange(m_showing, {});
    for (const QPointer<QWidget> &question : showing)
        delete question.data();
    m_refused.clear();
}
