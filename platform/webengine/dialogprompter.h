#pragma once
// The user's own answers to a page's questions: Yes/No message boxes for
// certificates and features (No is the default button), a login dialog for
// sites that ask for a name and password.

#include "platform/webengine/prompter.h"

class DialogPrompter : public Prompter
{
public:
    bool allowCertificateError(QWidget *parent, const QUrl &url,
                               const QString &description) override;
    bool allowFeature(QWidget *parent, const QUrl &origin,
                      QWebEnginePage::Feature feature) override;
    bool askCredentials(QWidget *parent, const QUrl &url, const QString &realm, QString *user,
                        QString *password) override;
};
