/*
 * Builds the history index page as one HTML string. Visits are sorted newest first. Each one is
 * then filed under a period by calendar days in local time, and within that period under its site,
 * so a site's group sits where its newest visit falls. The page gets a heading for each period
 * that has visits, a subheading for each site, and one escaped link for each visit.
 */
#include "brivane/history/historyindexpage.h"

#include <QHash>
#include <QUrl>

#include <algorithm>
#include <array>

namespace {

constexpr int kWeekDays = 7;

// 0 today, 1 yesterday, 2 the last week, 3 older.
int period(const QDateTime &visit, const QDateTime &now)
{
    // Counts calendar days, not hours: a visit at 23:59 seen at 00:01 the next day gives 1, which
    // is Yesterday. A visit dated after now counts as today.
    const qint64 days = visit.toLocalTime().date().daysTo(now.toLocalTime().date());
    if (days <= 0)
        return 0;
    if (days == 1)
        return 1;
    return days <= kWeekDays ? 2 : 3;
}

QString site(const QString &url)
{
    const QString host = QUrl(url).host();
    // An address with no host, such as a file address that has none, is its own site.
    return host.isEmpty() ? url : host;
}

} // namespace

namespace HistoryIndexPage {

QString build(const QList<HistoryVisit> &visits, const QDateTime &now)
{
    QList<HistoryVisit> newestFirst = visits;
    // The sort is stable, so visits with the same time keep their input order.
    std::stable_sort(
        newestFirst.begin(), newestFirst.end(),
        [](const HistoryVisit &a, const HistoryVisit &b) { return a.lastVisit > b.lastVisit; });
    // Per period, the sites in order of their newest visit, each with its visits.
    std::array<QList<std::pair<QString, QList<HistoryVisit>>>, 4> periods;
    // Maps a site's name to its row in periods, so the site's later, older visits join the row
    // made by its newest visit.
    std::array<QHash<QString, qsizetype>, 4> siteRows;
    for (const HistoryVisit &visit : newestFirst) {
        const auto which = static_cast<size_t>(period(visit.lastVisit, now));
        const QString name = site(visit.url);
        const auto row = siteRows[which].constFind(name);
        if (row == siteRows[which].constEnd()) {
            siteRows[which].insert(name, periods[which].size());
            periods[which].append({name, {visit}});
        } else {
            periods[which][*row].second.append(visit);
        }
    }

    // Indexed by the number that period() returns.
    const char *headings[] = {"Today", "Yesterday", "Last Week", "Older"};
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                                  "<title>History</title></head><body>\n");
    for (size_t index = 0; index < periods.size(); ++index) {
        if (periods[index].isEmpty())
            continue;
        html += QStringLiteral("<h2>") + QString::fromLatin1(headings[index]) +
                QStringLiteral("</h2>\n");
        for (const auto &[name, siteVisits] : periods[index]) {
            html += QStringLiteral("<h3>") + name.toHtmlEscaped() + QStringLiteral("</h3>\n<ul>\n");
            for (const HistoryVisit &visit : siteVisits)
                html += QStringLiteral("<li><a href=\"") + visit.url.toHtmlEscaped() +
                        QStringLiteral("\">") +
                        (visit.title.isEmpty() ? visit.url : visit.title).toHtmlEscaped() +
                        QStringLiteral("</a></li>\n");
            html += QStringLiteral("</ul>\n");
        }
    }
    return html + QStringLiteral("</body></html>\n");
}

} // namespace HistoryIndexPage
