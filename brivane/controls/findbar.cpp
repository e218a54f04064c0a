/*
 * Drives an incremental find on one BrowserView. Typing, the case box, the buttons and the keys
 * all end in search(), which hands the text to the view's findText and later shows its
 * asynchronous answer as "n of m". Each search takes a new number from m_searchId, and closeBar
 * takes one too, so an answer that arrives after a newer search or after closing is dropped. Until
 * openFor has given the bar a view, search returns at once and nothing is searched.
 */
#include "brivane/controls/findbar.h"

#include "platform/browserview.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

FindBar::FindBar(TextMap langText, QWidget *parent)
    : QWidget(parent), m_langText(std::move(langText)), m_field(new QLineEdit(this)),
      m_matchCase(new QCheckBox(QStringLiteral("Match &case"), this)), m_matches(new QLabel(this))
{
    setObjectName(QStringLiteral("FindBar"));
    m_field->setObjectName(QStringLiteral("FindText"));
    m_matchCase->setObjectName(QStringLiteral("FindMatchCase"));
    // Ticked with Alt+C or the mouse, it leaves the keyboard in the field,
    // where Enter, F3 and Escape work.
    m_matchCase->setFocusPolicy(Qt::NoFocus);
    m_matches->setObjectName(QStringLiteral("FindMatches"));
    auto *label = new QLabel(QStringLiteral("Find:"), this);
    label->setBuddy(m_field);
    auto *previous = new QToolButton(this);
    previous->setObjectName(QStringLiteral("FindPrevious"));
    previous->setText(QStringLiteral("Previous"));
    auto *next = new QToolButton(this);
    next->setObjectName(QStringLiteral("FindNext"));
    next->setText(QStringLiteral("Next"));
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("FindClose"));
    close->setText(QStringLiteral("Close"));
    close->setAutoRaise(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    layout->addWidget(m_field, 1);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(m_matchCase);
    layout->addWidget(m_matches);
    layout->addWidget(close);

    m_field->installEventFilter(this);
    // textEdited is raised only for the user's own edits, so a program-set text does not search.
    // Each keystroke searches forward from the text as it stands; an emptied field still searches,
    // and its answer is shown as nothing.
    connect(m_field, &QLineEdit::textEdited, this, [this] { search(false); });
    connect(m_matchCase, &QCheckBox::toggled, this, [this] { search(false); });
    connect(previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(close, &QToolButton::clicked, this, &FindBar::closeBar);
    // Stays hidden until openFor.
    hide();
}

void FindBar::openFor(BrowserView *view)
{
    // Switching views clears the highlight left on the old view before the pointer is replaced.
    if (m_view && m_view != view)
        closeBar();
    m_view = view;
    show();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    if (!m_field->text().isEmpty())
        search(false);
}

void FindBar::closeBar()
{
    // Invalidates any search still waiting, so its answer cannot refill the label after it is
    // cleared here.
    ++m_searchId;
    // An empty search is how the view's highlight is cleared; its answer is ignored.
    if (m_view)
        m_view->findText(QString(), false, false, [](FindMatches) {});
    m_matches->clear();
    // Focus is read before hide(), because hiding takes it away; it is handed back to the page
    // only when it was inside the bar.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    if (m_view && hadFocus)
        m_view->SetFocus();
}

void FindBar::findNext()
{
    search(false);
}

void FindBar::findPrevious()
{
    search(true);
}

QString FindBar::matchesText() const
{
    return m_matches->text();
}

void FindBar::search(bool backward)
{
    if (!m_view)
        return;
    const quint64 id = ++m_searchId;
    const QString text = m_field->text();
    // The answer may arrive after the bar is gone or after another search. The guarded pointer and
    // the captured id decide whether it still counts: typing "ab" quickly sends searches 5 and 6,
    // and a late answer to 5 is dropped because m_searchId is already 6.
    QPointer<FindBar> self(this);
    m_view->findText(text, backward, m_matchCase->isChecked(),
                     [self, id, text](FindMatches matches) {
                         // The text captured at the call, not the field's current text, decides
                         // whether the answer is shown as empty.
                         if (self && self->m_searchId == id)
                             self->showMatches(text.isEmpty() ? FindMatches{} : matches);
                     });
}

void FindBar::showMatches(const FindMatches &matches)
{
    if (m_field->text().isEmpty()) {
        m_matches->clear();
        return;
    }
    m_matches->setText(
        m_langText(QStringLiteral("%1 of %2")).arg(matches.active).arg(matches.count));
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses and shortcut overrides aimed at the field are handled here; everything else
    // goes on to the base filter.
    if (watched != m_field ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const bool ours = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return ||
                      key->key() == Qt::Key_Enter || key->key() == Qt::Key_F3;
    if (!ours)
        return QWidget::eventFilter(watched, event);
    // The window's own keys (Escape stops the page, F3 is the next tab) wait
    // while the field has the focus: here they belong to the search.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override stops the window's shortcut from firing and makes Qt send the key
        // on as a KeyPress, which comes back through this filter.
        event->accept();
        return true;
    }
    // Shift picks the direction for Enter and F3 alike; Escape closes the bar whatever the
    // modifiers.
    if (key->key() == Qt::Key_Escape)
        closeBar();
    else if (shift)
        findPrevious();
    else
        findNext();
    // Handled keys never reach the field itself, so Enter does not also raise the field's own
    // return handling.
    return true;
}
