/*
 * Keeps a string-list model that the QCompleter shows unfiltered. The model is refilled on every
 * user edit from the source through UrlCompletionMatcher.
 */
#include "brivane/controls/urlcompleter.h"

#include "brivane/controls/urlcompletionmatcher.h"
#include "brivane/controls/urlcompletionsource.h"

#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>

UrlCompleter::UrlCompleter(QLineEdit *field, UrlCompletionSource &source)
    : QObject(field), m_source(&source), m_completer(new QCompleter(this)),
      m_offers(new QStringListModel(this))
{
    m_completer->setModel(m_offers);
    // Unfiltered mode shows the model as given, so matches found past the scheme are not dropped
    // again by Qt's own prefix test.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseSensitive);
    m_completer->setMaxVisibleItems(10);
    // The field asks the completer to show itself after textEdited has been
    // raised, so the offers are in place by then.
    connect(field, &QLineEdit::textEdited, this, &UrlCompleter::handleTextEdited);
    field->setCompleter(m_completer);
}

QStringList UrlCompleter::offered() const
{
    return m_offers->stringList();
}

void UrlCompleter::handleTextEdited(const QString &text)
{
    // An empty field offers nothing, without asking the source.
    const QStringList offers =
        text.isEmpty() ? QStringList()
                       : UrlCompletionMatcher::matches(text, m_source->addressesFor(text));
    // An equal list is not set again, since setStringList resets the model that the popup shows.
    if (offers != m_offers->stringList())
        m_offers->setStringList(offers);
}
