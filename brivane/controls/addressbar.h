#pragma once
// The address bar `URLText`: an editable combo box whose drop-down lists the
// typed-address history. Releasing Enter submits the text (AddressSubmit):
// the modifier keys held then choose the completion, exactly Ctrl+Alt opens
// into the current view, and the submit is recorded in the history. Text
// dropped onto the bar is submitted at once (except the page-reload script
// that pages hand out as a drag). Choosing a drop-down entry only puts it
// into the field; the owner moves the focus to the page.
//
// What the user types stays in the field until a navigation may replace it:
// showAddress() leaves the text alone while the bar has the focus and has
// been edited since it was last set or submitted.

#include "brivane/controls/addresscompletion.h"
#include "brivane/controls/addressenterhooks.h"
#include "brivane/controls/addressfield.h"
#include "brivane/controls/addresssubmit.h"
#include "brivane/controls/typedurlhistory.h"

#include <QComboBox>

class SettingsStore;

class AddressBar : public QComboBox, private AddressField
{
    Q_OBJECT
public:
    // A drop of this text is refused.
    static inline const QString kReloadScript = QStringLiteral("javascript:location.reload()");

    explicit AddressBar(SettingsStore &store, QWidget *parent = nullptr);

    void setPlugInHooks(AddressEnterHooks hooks) { m_submit.setPlugInHooks(std::move(hooks)); }

    // The start-up fill: creates the history's key when it is missing and
    // lists its entries in stored order.
    void fillFromHistory();
    // modifiers: see AddressModifiers. Runs on the release of Enter and on a
    // drop; public for the owner's own submits.
    AddressSubmit::Outcome SubmitAddress(int modifiers);

    QStringList listEntries() const;
    // The bar has the focus and the user has changed its text since it was
    // last set or submitted.
    bool isBeingEdited() const;

    void hidePopup() override;

public Q_SLOTS:
    // Ctrl+L, Alt+D: the focus to the bar with all its text selected.
    void focusAndSelectAll();
    // A navigation's address; ignored while the user is editing.
    void showAddress(const QString &address);
    // Forgets the user's edits, so the next showAddress() shows its address.
    void resetEditState();
    // Options > Clear > Addresses: empties the stored history. The drop-down
    // keeps its entries until the next submit rebuilds it.
    void clearTypedAddresses();

Q_SIGNALS:
    // For the tab manager's OpenAddress.
    void addressSubmitted(const QString &address);
    // Exactly Ctrl+Alt with Enter: for the current view, whatever the tab rules.
    void addressSubmittedToCurrentView(const QString &address);
    // The user chose an entry of the drop-down list; nothing is opened.
    void listEntryChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void addClearButton();

    // AddressField
    QString addressText() const override;
    void setAddressText(const QString &text) override;
    void setListEntries(const QStringList &entries) override;

    void handleActivated();

    AddressCompletion m_completion;
    TypedUrlHistory m_history;
    AddressSubmit m_submit;
    bool m_edited = false;
    // The drop-down is closing; an activation now is a choice from the list
    // (the combo box also raises activated when typed text equals an entry).
    bool m_listClosing = false;
    // The Enter that chose a list entry is released into the bar; it submits
    // nothing.
    bool m_swallowEnterRelease = false;
    // The keyboard went to another window (a dialog opened from the bar)
    // since the last key pressed here: the release of the Enter that closed
    // it submits nothing. The bar's own offers are no other window.
    bool m_keysWentElsewhere = false;
};
