/*
 * Builds a read-only form of a page's facts, one row per fact, with every caption and fallback
 * word taken through the caller's LangText lookup. Each value sits in a selectable, wrapping
 * label, and the single OK button closes the dialog.
 */
#include "platform/webengine/pagepropertiesdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace {

// Selectable by mouse so a value such as the address can be copied; word wrap keeps a long address
// from widening the dialog.
QLabel *valueLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

} // namespace

PagePropertiesDialog::PagePropertiesDialog(const Facts &facts, const Lookup &LangText,
                                           QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PagePropertiesDialog"));
    setWindowTitle(LangText(QStringLiteral("Properties")));
    const QString unknown = LangText(QStringLiteral("Unknown"));
    // Empty type, encoding and modified date become the translated "Unknown"; title and address
    // are shown as given, even when empty.
    const auto orUnknown = [&unknown](const QString &text) {
        return text.isEmpty() ? unknown : text;
    };
    auto *form = new QFormLayout(this);
    form->addRow(LangText(QStringLiteral("Title:")), valueLabel(facts.title, this));
    form->addRow(LangText(QStringLiteral("Address:")), valueLabel(facts.address, this));
    form->addRow(LangText(QStringLiteral("Type:")), valueLabel(orUnknown(facts.type), this));
    form->addRow(LangText(QStringLiteral("Encoding:")), valueLabel(orUnknown(facts.charset), this));
    // Empty size shows "Unknown"; otherwise the number fills the translated pattern, e.g. "5120"
    // becomes "5120 bytes".
    form->addRow(LangText(QStringLiteral("Size:")),
                 valueLabel(facts.size.isEmpty()
                                ? unknown
                                : LangText(QStringLiteral("%1 bytes")).arg(facts.size),
                            this));
    // Plain, the default, keeps "Not encrypted"; only Encrypted and Untrusted replace it.
    QString security = LangText(QStringLiteral("Not encrypted"));
    if (facts.security == Facts::Security::Encrypted)
        security = LangText(QStringLiteral("Encrypted connection (HTTPS)"));
    else if (facts.security == Facts::Security::Untrusted)
        security = LangText(QStringLiteral("Encrypted, but the certificate is not trusted"));
    form->addRow(LangText(QStringLiteral("Security:")), valueLabel(security, this));
    form->addRow(LangText(QStringLiteral("Modified:")),
                 valueLabel(orUnknown(facts.modified), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    form->addRow(buttons);
}
