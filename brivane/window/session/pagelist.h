#pragma once
// The list of open pages kept for reopening after "Exit And Save", a system
// shutdown or a crash: every tab's address followed by ";".
//
// An address may hold ";" itself, so each one is written escaped: ";" as
// "%3B", and a "%" that would otherwise read as the start of that escape
// ("%3B", "%253B", ...) gains a "25" ("%253B", "%25253B", ...). Reading undoes
// exactly that, so every address comes back as it was; every other "%" is
// left alone, and so is every address without ";". A list written before the
// escape existed reads the same way: only a "%3B" in it comes back as ";".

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
