#pragma once
// The user's own answers to a page's questions: a login dialog for sites
// that ask for a name and password, and a panel over the page for its script
// dialogs and its questions about certificates and features (Cancel, no, is
// the default button of those questions). Texts of our own go
// through the active language.

#include "platform/webengine/prompter.h"

class DialogPrompter : public Prompter
{
public:
    using Lookup = std::function<QString(const QString &)>;
    // Without a lookup every text stays English.
    void setTextLookup(Lookup lookup) { m_lookup = std::move(lookup); }

    QWidget *askCertificateError(QWidget *area, const QUrl &url, const QString &description,
                                 std::function<void(bool load)> done) override;
    QWidget *askFeature(QWidget *area, const QUrl &origin, QWebEnginePage::Feature feature,
                        std::function<void(bool allow)> done) override;
    bool askCredentials(QWidget *parent, const QUrl &url, const QString &realm, QString *user,
                        QString *password) override;
    QWidget *showScriptDialog(QWidget *area, const ScriptDialog &dialog,
                              ScriptDialogDone done) override;

private:
    // A yes-or-no question over the page, Cancel (no) by default.
    QWidget *askInPage(QWidget *area, const QUrl &origin, const QString &message,
                       std::function<void(bool)> done);
    QString LangText(const QString &text) const;

    Lookup m_lookup;
};
