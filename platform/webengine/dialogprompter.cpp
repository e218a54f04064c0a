#include "platform/webengine/dialogprompter.h"

#include "platform/webengine/logindialog.h"
#include "platform/webengine/scriptdialogpanel.h"

#include <QMessageBox>

namespace {

const QString kCaption = QStringLiteral("Brivane 2001");

bool askYesNo(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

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
    return QStringLiteral("use a feature of your computer");
}

} // namespace

bool DialogPrompter::allowCertificateError(QWidget *parent, const QUrl &url,
                                           const QString &description)
{
    return askYesNo(parent, LangText(kCaption),
                    QStringLiteral("The certificate of %1 is not trusted:\n%2\n\n"
                                   "Load the page anyway?")
                        .arg(url.host(), description));
}

bool DialogPrompter::allowFeature(QWidget *parent, const QUrl &origin,
                                  QWebEnginePage::Feature feature)
{
    return askYesNo(parent, LangText(kCaption),
                    QStringLiteral("Allow %1 to %2?")
                        .arg(origin.host().isEmpty() ? origin.toString() : origin.host(),
                             featureText(feature)));
}

bool DialogPrompter::askCredentials(QWidget *parent, const QUrl &url, const QString &realm,
                                    QString *user, QString *password)
{
    LoginDialog dialog(url.host(), realm, parent);
    dialog.setWindowTitle(LangText(kCaption));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *user = dialog.user();
    *password = dialog.password();
    return true;
}

QWidget *DialogPrompter::showScriptDialog(QWidget *area, const ScriptDialog &dialog,
                                          ScriptDialogDone done)
{
    return new ScriptDialogPanel(
        area, dialog, [this](const QString &text) { return LangText(text); }, std::move(done));
}

QString DialogPrompter::LangText(const QString &text) const
{
    const QString translated = m_lookup ? m_lookup(text) : QString();
    return translated.isEmpty() ? text : translated;
}
