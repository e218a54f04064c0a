#pragma once
// The page's properties: title, address, type, character encoding, size,
// whether the connection is secure, and the date the server gives for the
// page where it gives one.

#include <QDialog>

#include <functional>

class PagePropertiesDialog : public QDialog
{
    Q_OBJECT
public:
    struct Facts
    {
        QString title;
        QString address;
        QString type;
        QString charset;
        QString size; // bytes, empty when unknown
        QString modified;
        enum class Security { Plain, Encrypted, Untrusted };
        // Untrusted: encrypted, but the user let an untrusted certificate pass.
        Security security = Security::Plain;
    };

    using Lookup = std::function<QString(const QString &)>;

    // LangText gives the active language's text for an English one.
    PagePropertiesDialog(const Facts &facts, const Lookup &LangText, QWidget *parent = nullptr);
};
