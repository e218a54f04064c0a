#pragma once
// What a submit needs of the address bar: its edit text and its drop-down
// list. Emptying the list empties the edit text too, as the combo box of the
// old platform did; the submit puts the text back itself.

#include <QString>
#include <QStringList>

class AddressField
{
public:
    virtual ~AddressField() = default;

    virtual QString addressText() const = 0;
    virtual void setAddressText(const QString &text) = 0;
    // Replaces the drop-down list (and empties the edit text).
    virtual void setListEntries(const QStringList &entries) = 0;
};
