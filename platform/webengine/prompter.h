#pragma once
// The questions a page can make the browser ask its user: whether to load a
// page whose certificate is not trusted, whether a site may use a feature
// (camera, location, notifications ...), and a name and password for a site
// that asks for them. Every question has a safe answer (no, cancel) that is
// given when nobody says otherwise. Tests answer through their own Prompter
// instead of dialogs.

#include <QString>
#include <QUrl>
#include <QWebEnginePage>

class QWidget;

class Prompter
{
public:
    virtual ~Prompter() = default;

    // True loads the page despite the certificate error.
    virtual bool allowCertificateError(QWidget *parent, const QUrl &url,
                                       const QString &description) = 0;
    // True grants the origin the feature.
    virtual bool allowFeature(QWidget *parent, const QUrl &origin,
                              QWebEnginePage::Feature feature) = 0;
    // True with user and password filled in logs in; false cancels the login.
    virtual bool askCredentials(QWidget *parent, const QUrl &url, const QString &realm,
                                QString *user, QString *password) = 0;
};
