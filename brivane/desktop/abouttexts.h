#pragma once
// The About box's texts: the version as the program shows it, the ownership
// notice, the credits with what the program runs on, the maker's address.

#include "platform/runtimeversions.h"

#include <QString>

namespace AboutTexts {

inline const QString ProgramTitle = QStringLiteral("Brivane");
inline const QString WebAddress = QStringLiteral("https://www.zendralsoft.example/brivane/");

// Major version, ".", minor version, then the revision written straight
// after it: "2.7.0" reads "2.70". Missing parts count as 0.
QString versionText(const QString &dottedVersion);
// "Brivane Version 2.70".
QString titleText(const QString &dottedVersion);
QString ownershipNotice();
QString credits(const RuntimeVersions &runsOn);

} // namespace AboutTexts
