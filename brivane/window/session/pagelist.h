#pragma once
// The list of open pages kept for reopening after "Exit And Save", a system
// shutdown or a crash: every tab's address followed by ";".

#include <QString>
#include <QStringList>

namespace PageList {

inline constexpr int kMaxParts = 255;
inline constexpr int kShortestKept = 9; // shorter parts are not real addresses

QString build(const QStringList &addresses);
// The addresses to reopen: parts of 8 characters or fewer are skipped, a
// text of 8 characters or fewer gives nothing, at most 255 parts are read,
// and text after the last separator is not a part.
QStringList reopenable(const QString &list);

} // namespace PageList
