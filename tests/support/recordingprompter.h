#pragma once
// The prompter of the tests that drive real pages.

#include "platform/webengine/prompter.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// Answers a page's questions as the test says and notes each question.
class RecordingPrompter : public Prompter
{
public:
    QWidget *askCertificateError(QWidget *, const QUrl &url, const QString &,
                                 std::function<void(bool)> done) override;
    // Notes "feature <host> <feature>" and answers with featureAnswer, or
    // holds the question.
    QWidget *askFeature(QWidget *area, const QUrl &origin, QWebEnginePage::Feature feature,
                        std::function<void(bool allow)> done) override;
    // Answers the feature question held last; false when none waits.
    bool answerHeldFeatureQuestion(bool allow);
    bool askCredentials(QWidget *, const QUrl &url, const QString &realm, QString *user,
                        QString *password) override;
    // Notes "<kind> <message>" (with " +stop" when it offers to stop the
    // page's dialogs) and answers with scriptAnswer, or holds the question.
    QWidget *showScriptDialog(QWidget *area, const ScriptDialog &dialog,
                              ScriptDialogDone done) override;
    // Answers the question held last; false when none waits.
    bool answerHeldDialog(const ScriptDialogAnswer &answer);

    // The answers; by default every question is refused.
    bool certificateAnswer = false;
    bool featureAnswer = false;
    QString user; // empty: the login is cancelled
    QString password;
    ScriptDialogAnswer scriptAnswer{true, {}, false};
    bool holdScriptDialogs = false;
    bool holdFeatureQuestions = false;
    // Runs from the event loop once a question is held. A held dialog waits
    // in an event loop of its own, so a test acts on it from here: a wait in
    // the test's body cannot end before the dialog does.
    std::function<void()> whileHeld;

    QStringList questions;
    // The dialog of the question held last; gone once withdrawn.
    QPointer<QWidget> heldDialog;
    QPointer<QWidget> heldFeatureQuestion;

private:
    ScriptDialogDone m_held;
    std::function<void(bool)> m_heldFeature;
};
