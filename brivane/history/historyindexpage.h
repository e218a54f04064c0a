#pragma once
// The history folder's index page: the visits under "Today", "Yesterday",
// "Last Week" and "Older", each grouped by site (the host), newest first
// within a group and groups ordered by their newest visit, every entry a
// link to its address with its title (or the address when it has none).

#include "brivane/history/historyvisit.h"

#include <QList>
#include <QString>

namespace HistoryIndexPage {

QString build(const QList<HistoryVisit> &visits, const QDateTime &now);

} // namespace HistoryIndexPage
