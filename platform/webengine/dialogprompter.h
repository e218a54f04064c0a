#pragma once
// The user's own answers to a page's questions: Yes/No message boxes for
// certificates and features (No is the default button), a login dialog for
// sites that ask for a name and password, and a panel over the page for its
// script dialogs. Texts of our own go through the active language.

#include "platform/webengine/prompter.h"

class DialogPrompter : public Prompter
{
public:
    using Lookup = std::function<QString(const QString &)>;
    // Without a lookup every text stays English.
    void setTextLookup(Lookup lookup) { m_lookup = std::move(lookup); }

    bool allowCertificateError(QWidget *parent, const QUrl &url,
                               const QString &description) override;
    bool allowFeature(QWidget *parent, const QUrl &origin,
                      QWebEnginePage::Feature feature) override;
    bool askCredentials(QWidget *parent, const QUrl &url, const QString &realm, QString *user,
                        QString *password) override;
    QWidget *showScriptDialog(QWidget *area, const ScriptDialog &dialog,
                              ScriptDialogDone done) override;

private:
    QString LangText(const QString &text) const;

    Lookup m_lookup;
};
