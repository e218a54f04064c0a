#pragma once
// The flat push buttons (CoolButton) of the program's dialogs. They never
// become the default button: Enter in an entry field must not press OK or
// Close halfway through an edit.

#include "common/controls/coolbutton.h"

#include <QString>

class QWidget;

CoolButton *flatButton(const QString &name, const QString &caption, QWidget *parent);
