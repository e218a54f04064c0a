/*
 * Finds the line edit behind a field and attaches a UrlCompleter to it, reusing one that is
 * already there.
 */
#include "brivane/controls/urlautocomplete.h"

#include "brivane/controls/urlcompleter.h"

#include <QComboBox>
#include <QLineEdit>

qint32 EnableUrlAutoComplete(QWidget *field, UrlCompletionSource &source)
{
    auto *edit = qobject_cast<QLineEdit *>(field);
    if (!edit) {
        auto *combo = qobject_cast<QComboBox *>(field);
        if (!combo)
            return 0;
        edit = combo->lineEdit();
        if (!edit)
            return kUrlAutoCompleteNoEditField;
    }
    // Only a direct child counts. Reusing it and setting its completer again keeps one completer
    // per field instead of stacking a second one.
    if (auto *existing = edit->findChild<UrlCompleter *>(QString(), Qt::FindDirectChildrenOnly)) {
        existing->setSource(source);
        edit->setCompleter(existing->completer());
    } else {
        new UrlCompleter(edit, source);
    }
    return 0;
}
