#pragma once
// The two boxes the favorites and groups dialogs ask with: an input box and
// a Yes/No question. As plain functions, so the dialogs can take scripted
// answers in their place.

#include <QString>

#include <optional>

class QWidget;

namespace PromptBoxes {

// A one-line input box; nothing when it is cancelled.
std::optional<QString> askText(QWidget *parent, const QString &prompt, const QString &title,
                               const QString &firstAnswer);
// Information icon, Yes and No, under the program's title; true for Yes.
bool askYesNo(QWidget *parent, const QString &text);

} // namespace PromptBoxes
