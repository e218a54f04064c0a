/*
 * Builds the three blacklist prompts as closures over a guarded parent and the UI language; each
 * opens a modal box captioned with the translated program name.
 */
#include "brivane/options/blacklistmessageboxes.h"

#include "brivane/language/uilanguage.h"

#include <QMessageBox>
#include <QPointer>

namespace {

bool askYesNo(QWidget *parent, UiLanguage &language, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, language.LangText(QStringLiteral("Brivane 2001")), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Only Yes gives true; any other way of closing gives false.
    return box.exec() == QMessageBox::Yes;
}

} // namespace

BlacklistPrompts BlacklistMessageBoxes::create(QWidget *parent, UiLanguage &language)
{
    // If the parent is deleted before a prompt runs, the guard turns null and the box opens
    // without an owner.
    const QPointer<QWidget> owner(parent);
    BlacklistPrompts prompts;
    prompts.warn = [owner, &language](const QString &text) {
        QMessageBox::warning(owner, language.LangText(QStringLiteral("Brivane 2001")), text);
    };
    prompts.askQuestion = [owner, &language](const QString &text) {
        return askYesNo(owner, language, QMessageBox::Question, text);
    };
    prompts.askInformation = [owner, &language](const QString &text) {
        return askYesNo(owner, language, QMessageBox::Information, text);
    };
    return prompts;
}
