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

} // namespace

PagePropertiesDialog::PagePropertiesDialog(const QString &title, const QString &address,
                                           const QString &charset, const QString &size,
                                           QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PagePropertiesDialog"));
    setWindowTitle(QStringLiteral("Properties"));
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Title:"), valueLabel(title, this));
    form->addRow(QStringLiteral("Address:"), valueLabel(address, this));
    form->addRow(QStringLiteral("Encoding:"), valueLabel(charset, this));
    form->addRow(QStringLiteral("Size:"), valueLabel(size, this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    form->addRow(buttons);
}
