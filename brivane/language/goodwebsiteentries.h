#pragma once
// The "Good Web Site" menu holds two sets of recommended sites: entries 0 to 5
// for readers of the simplified-Chinese language file, entries 6 and 7 for
// everyone else. Exactly one set is visible.

#include <QList>

class QAction;

namespace GoodWebSiteEntries {

// Shows entries 0 to 5 and hides 6 and 7 when chineseSites, else the
// reverse. Entries past the end of the list are passed over.
void show(const QList<QAction *> &entries, bool chineseSites);

} // namespace GoodWebSiteEntries
