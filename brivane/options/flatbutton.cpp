/*
 * Makes a CoolButton with the given object name and caption under `parent`, auto-default turned
 * off.
 */
#include "brivane/options/flatbutton.h"

#include "common/controls/coolbutton.h"

CoolButton *flatButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new CoolButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}
