#pragma once
// The questions one view's page makes the browser ask about its features
// (location, camera, notifications ...). Each shows inside the page's area,
// like its script dialogs, so the rest of the program stays usable while it
// waits; the engine holds the page's request until the answer.
//
// A page must not trap its user by asking again and again: while a question
// about a feature shows, the page's further requests for it wait for that
// same answer, and a refusal holds for the document: further requests are
// refused without asking until the page loads another one.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QWebEnginePage>

#include <functional>

class Prompter;
class QWidget;

class FeatureQuestions : public QObject
{
    Q_OBJECT
public:
    using Answer = std::function<void(const QUrl &, QWebEnginePage::Feature, bool allow)>;

    // area: where the questions show; answer passes each decision to the engine.
    FeatureQuestions(Prompter *prompter, QWidget *area, Answer answer, QObject *parent = nullptr);
    ~FeatureQuestions() override;

    void request(const QUrl &origin, QWebEnginePage::Feature feature);
    // A new document: the questions that show go away unanswered (the engine
    // drops their requests) and earlier refusals are forgotten.
    void documentChanged();

private:
    using Key = QPair<QUrl, int>;
    void answered(const Key &key, bool allow);

    Prompter *m_prompter;
    QPointer<QWidget> m_area;
    Answer m_answer;
    QHash<Key, QPointer<QWidget>> m_showing;
    QSet<Key> m_refused;
};
