#pragma once
// Switches on URL completion for an entry field: a line edit, or the edit
// field of an editable combo box. Calling it again on the same field only
// changes the source.
//
// The result is that of the platform's own URL completion call it stands in
// for, and like it tells little: 0 when completion was switched on, and 0
// as well for a field of any other kind, which is left alone. Only a combo box
// without an edit field gives kUrlAutoCompleteNoEditField. Callers ignore it.

#include <QtGlobal>

class QWidget;
class UrlCompletionSource;

// The platform's "invalid argument" result.
inline constexpr qint32 kUrlAutoCompleteNoEditField = static_cast<qint32>(0x80070057u);

// source must outlive the field.
qint32 EnableUrlAutoComplete(QWidget *field, UrlCompletionSource &source);
