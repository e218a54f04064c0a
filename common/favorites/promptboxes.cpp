/*
 * Wraps the two Qt boxes so each returns a plain value, the same shape the favorites dialogs get
 * from scripted prompts.
 */
#include "common/favorites/promptboxes.h"

#include <QInputDialog>
#include <QMessageBox>

namespace PromptBoxes {

std::optional<QString> askText(QWidget *parent, const QString &prompt, const QString &title,
                               const QString &firstAnswer)
{
    // ok stays false on Cancel, so Cancel gives nothing while an accepted empty answer gives an
    // empty string.
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, firstAnswer, &ok);
    return ok ? std::optional(answer) : std::nullopt;
}

bool askYesNo(QWidget *parent, const QString &text)
{
    // Only the Yes button gives true; any other outcome gives false.
    return QMessageBox::information(parent, QStringLiteral("Brivane 2001"), text,
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace PromptBoxes
