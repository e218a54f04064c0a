#pragma once
// The flat push buttons of the list dialogs. They never become the default
// button: Enter in an entry field must not press OK or Close halfway
// through an edit.

#include <QString>

class QPushButton;
class QWidget;

QPushButton *flatButton(const QString &name, const QString &caption, QWidget *parent);
