/*
 * Builds a modal form with a name field, a password field and OK and Cancel buttons. The caller
 * runs it and reads user() and password() after it is accepted. The child widgets belong to the
 * dialog.
 */
#include "platform/webengine/logindialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

LoginDialog::LoginDialog(const QString &host, const QString &realm, QWidget *parent)
    : QDialog(parent), m_user(new QLineEdit(this)), m_password(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Brivane 2001"));
    // The password is typed hidden, as the platform shows it.
    m_password->setEchoMode(QLineEdit::Password);

    auto *form = new QFormLayout(this);
    // An empty realm gives the short text; otherwise the realm is quoted, as in: host asks for a
    // user name and password for "Members".
    auto *intro = new QLabel(realm.isEmpty()
                                 ? QStringLiteral("%1 asks for a user name and password.").arg(host)
                                 : QStringLiteral("%1 asks for a user name and password for "
                                                  "\"%2\".")
                                       .arg(host, realm),
                             this);
    intro->setWordWrap(true);
    form->addRow(intro);
    form->addRow(QStringLiteral("&User name:"), m_user);
    form->addRow(QStringLiteral("&Password:"), m_password);

    // OK and Cancel end exec() with Accepted or Rejected, which the caller checks before it reads
    // the fields.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

QString LoginDialog::user() const
{
    return m_user->text();
}

QString LoginDialog::password() const
{
    return m_password->text();
}
