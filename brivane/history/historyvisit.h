#pragma once
// One visited page as the history keeps it: the address, its last title, the
// time of the last visit and how many visits there were.

#include <QDateTime>
#include <QString>

struct HistoryVisit
{
    QString url;
    QString title;
    QDateTime lastVisit;
    int count = 1;
};
