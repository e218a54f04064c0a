/*
 * Shows one of the menu's two site sets: entry i is visible when "i < 6" equals chineseSites. Null
 * entries and entries past the eighth are skipped.
 */
#include "brivane/language/goodwebsiteentries.h"

#include <QAction>

namespace GoodWebSiteEntries {

namespace {
constexpr int kChineseSiteCount = 6;
constexpr int kEntryCount = 8;
} // namespace

void show(const QList<QAction *> &entries, bool chineseSites)
{
    for (int i = 0; i < kEntryCount && i < entries.size(); ++i) {
        if (QAction *entry = entries.at(i))
            entry->setVisible((i < kChineseSiteCount) == chineseSites);
    }
}

} // namespace GoodWebSiteEntries
