#include "brivane/controls/addressbar.h"

#include "brivane/controls/addressmodifiers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStyle>
#include <QTimer>

namespace {

constexpr int kMinimumContentsLength = 30;

bool isEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

AddressBar::AddressBar(SettingsStore &store, QWidget *parent)
    : QComboBox(parent), m_completion(store), m_history(store),
      m_submit(m_completion, m_history, *this,
               {[this](const QString &address) { emit addressSubmitted(address); },
                [this](const QString &address) { emit addressSubmittedToCurrentView(address); }})
{
    setObjectName(QStringLiteral("URLText"));
    setEditable(true);
    // Submitting never adds the text as an entry: the history rebuilds the list.
    setInsertPolicy(QComboBox::NoInsert);
    // URL completion (EnableUrlAutoComplete) takes the place of the combo
    // box's own completion from its list.
    setCompleter(nullptr);
    // Long history entries must not widen the band.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kMinimumContentsLength);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addClearButton();
    // Drops go to the bar, which submits them, not to the edit field, which
    // would insert them.
    lineEdit()->setAcceptDrops(false);
    setAcceptDrops(true);

    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(this, &QComboBox::activated, this, &AddressBar::handleActivated);
}

void AddressBar::addClearButton()
{
    // The edit field's own clear button fades in and out, and each step of
    // the fade repaints the whole window: a dozen extra frames while the
    // first page loads. This one simply shows while there is text.
    QAction *clear = lineEdit()->addAction(style()->standardIcon(QStyle::SP_LineEditClearButton),
                                           QLineEdit::TrailingPosition);
    clear->setObjectName(QStringLiteral("ClearAddress"));
    clear->setVisible(false);
    connect(lineEdit(), &QLineEdit::textChanged, clear,
            [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });
    connect(clear, &QAction::triggered, this, [this] {
        lineEdit()->clear();
        lineEdit()->setFocus();
        m_edited = true;
    });
}

void AddressBar::fillFromHistory()
{
    setListEntries(m_history.load());
}

AddressSubmit::Outcome AddressBar::SubmitAddress(int modifiers)
{
    const AddressSubmit::Outcome outcome = m_submit.SubmitAddress(modifiers);
    if (outcome != AddressSubmit::Outcome::Cancelled)
        m_edited = false;
    return outcome;
}

QStringList AddressBar::listEntries() const
{
    QStringList entries;
    for (int i = 0; i < count(); ++i)
        entries << itemText(i);
    return entries;
}

bool AddressBar::isBeingEdited() const
{
    return m_edited && (hasFocus() || lineEdit()->hasFocus());
}

void AddressBar::hidePopup()
{
    const bool wasShown = view()->isVisible();
    QComboBox::hidePopup();
    if (!wasShown)
        return;
    // The list's own selection raises activated right after closing it; any
    // later activation comes from the field.
    m_listClosing = true;
    QTimer::singleShot(0, this, [this] { m_listClosing = false; });
}

void AddressBar::focusAndSelectAll()
{
    setFocus(Qt::ShortcutFocusReason);
    lineEdit()->selectAll();
}

void AddressBar::showAddress(const QString &address)
{
    if (isBeingEdited())
        return;
    // A field the user has just put the keyboard into stays selected, so
    // what they type next replaces the new address instead of joining it.
    const bool selectedWhole = lineEdit()->hasFocus() && lineEdit()->hasSelectedText() &&
                               lineEdit()->selectedText() == lineEdit()->text();
    setEditText(address);
    if (selectedWhole)
        lineEdit()->selectAll();
}

void AddressBar::resetEditState()
{
    m_edited = false;
}

void AddressBar::clearTypedAddresses()
{
    m_history.clear();
}

void AddressBar::keyPressEvent(QKeyEvent *event)
{
    m_swallowEnterRelease = false;
    m_listClosing = false;
    m_keysWentElsewhere = false;
    QComboBox::keyPressEvent(event);
}

void AddressBar::keyReleaseEvent(QKeyEvent *event)
{
    if (!isEnterKey(event)) {
        QComboBox::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // A held key repeats its press and release; the submit waits for the
    // key to come up for good.
    if (event->isAutoRepeat())
        return;
    if (m_swallowEnterRelease || m_keysWentElsewhere) {
        m_swallowEnterRelease = false;
        return;
    }
    SubmitAddress(AddressModifiers::fromQt(event->modifiers()));
}

void AddressBar::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::PopupFocusReason)
        m_keysWentElsewhere = true;
    QComboBox::focusOutEvent(event);
}

void AddressBar::dragEnterEvent(QDragEnterEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void AddressBar::dragMoveEvent(QDragMoveEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void AddressBar::dropEvent(QDropEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const QMimeData *dropped = event->mimeData();
    if (!dropped || !dropped->hasText())
        return;
    const QString text = dropped->text();
    if (text == kReloadScript)
        return;
    setAddressText(text);
    SubmitAddress(AddressModifiers::None);
}

QString AddressBar::addressText() const
{
    return currentText();
}

void AddressBar::setAddressText(const QString &text)
{
    setEditText(text);
}

void AddressBar::setListEntries(const QStringList &entries)
{
    clear();
    addItems(entries);
    // Filling an empty combo box makes its first entry current; the field
    // stays empty instead, as the submit expects.
    setCurrentIndex(-1);
    setEditText(QString());
}

void AddressBar::handleActivated()
{
    if (!m_listClosing)
        return;
    m_listClosing = false;
    m_swallowEnterRelease = true;
    emit listEntryChosen();
}
