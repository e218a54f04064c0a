#pragma once
// The questions a page can make the browser ask its user: whether to load a
// page whose certificate is not trusted, whether a site may use a feature
// (camera, location, notifications ...), and a name and password for a site
// that asks for them. Every question has a safe answer (no, cancel) that is
// given when nobody says otherwise. A page's script dialogs (alert, confirm,
// prompt, "leave this page?"), its questions about features and about
// certificates are shown inside the page's area and answered later, so that
// they hold up their page but never the window. Tests answer
// through their own Prompter instead of dialogs.

#include <QString>
#include <QUrl>
#include <QWebEnginePage>

#include <functional>

class QWidget;

enum class ScriptDialogKind { Alert, Confirm, Prompt, LeavePage };

struct ScriptDialog
{
    ScriptDialogKind kind = ScriptDialogKind::Alert;
    QUrl origin;
    QString message;
    QString defaultText; // a prompt's proposed answer
    // The page showed a dialog before: offer to stop its further dialogs.
    bool offerToStop = false;
    // Cancel, not OK, is the default button (a question about the user's
    // computer rather than the page's own).
    bool cancelByDefault = false;
};

struct ScriptDialogAnswer
{
    bool accepted = false; // OK (for "leave this page?": leave)
    QString text;          // what a prompt was answered
    bool stopFurther = false;
};

using ScriptDialogDone = std::function<void(const ScriptDialogAnswer &)>;

class Prompter
{
public:
    virtual ~Prompter() = default;

    // Asks inside `area` whether to load the page despite the certificate
    // error; done gets true to load it. Returns the question, or null when
    // done was called already; deleting the question withdraws it, and done
    // is not called then.
    virtual QWidget *askCertificateError(QWidget *area, const QUrl &url, const QString &description,
                                         std::function<void(bool load)> done) = 0;
    // Asks inside `area` whether the origin may use the feature; done gets
    // true to grant it. Returns the question, or null when done was called
    // already; deleting the question withdraws it, and done is not called then.
    virtual QWidget *askFeature(QWidget *area, const QUrl &origin, QWebEnginePage::Feature feature,
                                std::function<void(bool allow)> done) = 0;
    // True with user and password filled in logs in; false cancels the login.
    virtual bool askCredentials(QWidget *parent, const QUrl &url, const QString &realm,
                                QString *user, QString *password) = 0;
    // Shows a page's script dialog inside `area` (the page's place in the
    // window) and calls done with the answer. Returns the dialog, or null
    // when done was called already; deleting the dialog withdraws it, and
    // done is not called then.
    virtual QWidget *showScriptDialog(QWidget *area, const ScriptDialog &dialog,
                                      ScriptDialogDone done) = 0;
};
