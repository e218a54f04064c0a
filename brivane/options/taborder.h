#pragma once
// Sets the Tab key's order through a page's controls, first to last.

#include <QList>
#include <QWidget>

inline void chainTabOrder(const QList<QWidget *> &controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}
