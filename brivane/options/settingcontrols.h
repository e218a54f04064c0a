#pragma once
// How the options pages show settings in controls and write them back: a
// check box shows 0 and 1 and keeps its state for anything else; an option
// group selects the option whose code equals the number and writes nothing
// while none is selected; a text field shows the text as read (the failure
// marker included).

#include "brivane/settings/settingsstore.h"

#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QEvent;
class QLineEdit;
class QListWidget;
class QWidget;

namespace SettingControls {

void show(QCheckBox *box, const NumberRead &number);
// Selects the matching option and does what its click does (also while the
// option is disabled).
void show(QButtonGroup *group, const NumberRead &number);
void show(QLineEdit *field, const QString &text);
// The rows of a list page's list, top to bottom.
QStringList texts(const QListWidget *list);
// Takes drags of files over a list page's list, and on a drop hands on the
// local files dropped; false for any other event.
bool takeFileDrop(QEvent *event, const std::function<void(const QStringList &)> &dropped);

void write(SettingsStore::Batch &batch, const QString &name, const QCheckBox *box);
void write(SettingsStore::Batch &batch, const QString &name, const QButtonGroup *group);
void write(SettingsStore::Batch &batch, const QString &name, const QLineEdit *field);

// Enter in the field presses its Add button instead of the dialog's OK: what
// was typed goes into the list beside it.
void enterPresses(QLineEdit *field, QAbstractButton *button);
// The button Enter presses in this widget, or null.
QAbstractButton *buttonForEnter(const QWidget *widget);

// The number at the start of a text the way the old number conversion read
// it: blanks, a sign and digits; 0 for a text that starts with none.
qint32 leadingNumber(const QString &text);

} // namespace SettingControls
