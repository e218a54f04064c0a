/*
 * Implements the prompter's questions. Certificate and feature questions become Confirm script
 * dialogs whose answer is reduced to a bool, script dialogs are shown as panels over the page
 * area, and credentials use a modal login dialog. Every text of its own goes through LangText,
 * which falls back to the English text when there is no lookup or the lookup returns empty.
 */
#include "platform/webengine/dialogprompter.h"

#include "platform/webengine/logindialog.h"
#include "platform/webengine/scriptdialogpanel.h"

namespace {

// The caption also passes through LangText when it is used.
const QString kCaption = QStringLiteral("Brivane 2001");

QString featureText(QWebEnginePage::Feature feature)
{
    switch (feature) {
    case QWebEnginePage::Notifications:
        return QStringLiteral("show notifications");
    case QWebEnginePage::Geolocation:
        return QStringLiteral("know your location");
    case QWebEnginePage::MediaAudioCapture:
        return QStringLiteral("use your microphone");
    case QWebEnginePage::MediaVideoCapture:
        return QStringLiteral("use your camera");
    case QWebEnginePage::MediaAudioVideoCapture:
        return QStringLiteral("use your camera and microphone");
    case QWebEnginePage::MouseLock:
        return QStringLiteral("lock the mouse pointer");
    case QWebEnginePage::DesktopVideoCapture:
    case QWebEnginePage::DesktopAudioVideoCapture:
        return QStringLiteral("record your screen");
    }
    // Reached only for features the switch does not list; each listed case returns.
    return QStringLiteral("use a feature of your computer");
}

} // namespace

QWidget *DialogPrompter::askCertificateError(QWidget *area, const QUrl &url,
                                             const QString &description,
                                             std::function<void(bool load)> done)
{
    // The host comes first, then the engine's description on its own line, then the question.
    return askInPage(area, url,
                     QStringLiteral("The certificate of %1 is not trusted:\n%2\n\n"
                                    "Load the page anyway?")
                         .arg(url.host(), description),
                     std::move(done));
}

QWidget *DialogPrompter::askFeature(QWidget *area, const QUrl &origin,
                                    QWebEnginePage::Feature feature,
                                    std::function<void(bool allow)> done)
{
    // An origin with an empty host is named by its whole address instead.
    return askInPage(
        area, origin,
        QStringLiteral("Allow %1 to %2?")
            .arg(origin.host().isEmpty() ? origin.toString() : origin.host(), featureText(feature)),
        std::move(done));
}

bool DialogPrompter::askCredentials(QWidget *parent, const QUrl &url, const QString &realm,
                                    QString *user, QString *password)
{
    LoginDialog dialog(url.host(), realm, parent);
    dialog.setWindowTitle(LangText(kCaption));
    // user and password are written only when the dialog is accepted; on cancel they are left as
    // they were.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *user = dialog.user();
    *password = dialog.password();
    return true;
}

QWidget *DialogPrompter::showScriptDialog(QWidget *area, const ScriptDialog &dialog,
                                          ScriptDialogDone done)
{
    // The panel's text lookup calls back into this prompter, so the prompter has to outlive the
    // panel.
    return new ScriptDialogPanel(
        area, dialog, [this](const QString &text) { return LangText(text); }, std::move(done));
}

QWidget *DialogPrompter::askInPage(QWidget *area, const QUrl &origin, const QString &message,
                                   std::function<void(bool)> done)
{
    ScriptDialog question;
    question.kind = ScriptDialogKind::Confirm;
    // Cancel is the default button, so the default answer is no.
    question.cancelByDefault = true;
    question.origin = origin;
    question.message = message;
    // Only whether the question was accepted is passed on to done.
    return showScriptDialog(area, question, [done = std::move(done)](const ScriptDialogAnswer &a) {
        done(a.accepted);
    });
}

QString DialogPrompter::LangText(const QString &text) const
{
    // An empty translation counts as missing, and the English text is kept.
    const QString translated = m_lookup ? m_lookup(text) : QString();
    return translated.isEmpty() ? text : translated;
}
