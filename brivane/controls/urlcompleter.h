#pragma once
// URL completion on one line edit: as the user types, the known addresses of
// a UrlCompletionSource that match (UrlCompletionMatcher) drop down below the
// field; choosing one puts it into the field. The completer filters by itself
// and hands the popup a ready list, so matching can look past the scheme.
// It matches letter case exactly where Qt compares the field with a list
// (an editable combo box snaps its text to an equal entry), so a typed path
// keeps its letter case.

#include <QObject>
#include <QStringList>

class QCompleter;
class QLineEdit;
class QStringListModel;
class UrlCompletionSource;

class UrlCompleter : public QObject
{
    Q_OBJECT
public:
    // Becomes the field's completer and a child of the field.
    UrlCompleter(QLineEdit *field, UrlCompletionSource &source);

    void setSource(UrlCompletionSource &source) { m_source = &source; }
    QCompleter *completer() const { return m_completer; }
    // What the drop-down offers now.
    QStringList offered() const;

private:
    void handleTextEdited(const QString &text);

    UrlCompletionSource *m_source;
    QCompleter *m_completer;
    QStringListModel *m_offers;
};
