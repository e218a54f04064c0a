#include "platform/webengine/pagepropertiesdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace {

QLabel *valueLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

QString orUnknown(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("Unknown") : text;
}

} // namespace

PagePropertiesDialog::PagePropertiesDialog(const Facts &facts, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PagePropertiesDialog"));
    setWindowTitle(QStringLiteral("Properties"));
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Title:"), valueLabel(facts.title, this));
    form->addRow(QStringLiteral("Address:"), valueLabel(facts.address, this));
    form->addRow(QStringLiteral("Type:"), valueLabel(orUnknown(facts.type), this));
    form->addRow(QStringLiteral("Encoding:"), valueLabel(orUnknown(facts.charset), this));
    form->addRow(QStringLiteral("Size:"),
                 valueLabel(facts.size.isEmpty() ? orUnknown(facts.size)
                                                 : QStringLiteral("%1 bytes").arg(facts.size),
                            this));
    form->addRow(QStringLiteral("Security:"),
                 valueLabel(facts.secure ? QStringLiteral("Encrypted connection (HTTPS)")
                                         : QStringLiteral("Not encrypted"),
                            this));
    form->addRow(QStringLiteral("Modified:"), valueLabel(orUnknown(facts.modified), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    form->addRow(buttons);
}
