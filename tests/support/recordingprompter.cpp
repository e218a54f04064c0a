/*
 * Answers every prompt from scripted public fields and records each question as a short line in
 * questions. Certificate and credential questions are answered at once. Feature and script-dialog
 * questions are also answered at once unless held; a held question keeps its callback together
 * with a placeholder widget until the test answers it.
 */
#include "tests/support/recordingprompter.h"

#include <QTimer>

QWidget *RecordingPrompter::askCertificateError(QWidget *, const QUrl &url, const QString &,
                                                std::function<void(bool)> done)
{
    questions << QStringLiteral("certificate %1").arg(url.host());
    done(certificateAnswer);
    return nullptr;
}

QWidget *RecordingPrompter::askFeature(QWidget *area, const QUrl &origin,
                                       QWebEnginePage::Feature feature,
                                       std::function<void(bool)> done)
{
    questions << QStringLiteral("feature %1 %2").arg(origin.host()).arg(int(feature));
    if (!holdFeatureQuestions) {
        done(featureAnswer);
        return nullptr;
    }
    m_heldFeature = std::move(done);
    // The placeholder is a child of the given area, so it goes when the area does;
    // answerHeldFeatureQuestion deletes it.
    heldFeatureQuestion = new QWidget(area);
    return heldFeatureQuestion;
}

bool RecordingPrompter::answerHeldFeatureQuestion(bool allow)
{
    if (!heldFeatureQuestion || !m_heldFeature)
        return false;
    // The callback is moved out before it runs, so a repeated answer finds nothing to call and
    // returns false.
    std::exchange(m_heldFeature, {})(allow);
    delete heldFeatureQuestion.data();
    return true;
}

bool RecordingPrompter::askCredentials(QWidget *, const QUrl &url, const QString &realm,
                                       QString *userOut, QString *passwordOut)
{
    questions << QStringLiteral("login %1 %2").arg(url.path(), realm);
    // An empty user refuses: the call returns false and leaves the out parameters untouched.
    if (user.isEmpty())
        return false;
    *userOut = user;
    *passwordOut = password;
    return true;
}

QWidget *RecordingPrompter::showScriptDialog(QWidget *area, const ScriptDialog &dialog,
                                             ScriptDialogDone done)
{
    static const char *const kinds[] = {"alert", "confirm", "prompt", "leave"};
    questions << QStringLiteral("%1 %2%3").arg(
        QLatin1String(kinds[int(dialog.kind)]), dialog.message,
        dialog.offerToStop ? QStringLiteral(" +stop") : QString());
    if (!holdScriptDialogs) {
        done(scriptAnswer);
        return nullptr;
    }
    m_held = std::move(done);
    heldDialog = new QWidget(area);
    // whileHeld runs on a zero timer after the placeholder is returned, and only while that
    // placeholder still exists.
    if (whileHeld)
        QTimer::singleShot(0, heldDialog, whileHeld);
    return heldDialog;
}

bool RecordingPrompter::answerHeldDialog(const ScriptDialogAnswer &answer)
{
    if (!heldDialog || !m_held)
        return false;
    // Moving the callback out first makes a repeated answer return false.
    std::exchange(m_held, {})(answer);
    return true;
}
