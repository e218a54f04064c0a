/*
 * Builds the About box's texts from a dotted version string and the runtime versions. versionText
 * splits the string on dots and rebuilds each part through part(), and titleText puts the program
 * title in front of the result. credits assembles a multi-line description of what the program
 * runs on.
 */
#include "brivane/desktop/abouttexts.h"

#include <QStringList>

namespace AboutTexts {

namespace {
QString part(const QStringList &parts, int index)
{
    // Reads one dotted part as a number. A missing part (value() gives an empty string past the
    // end), a non-number or a negative number all give "0", so "2.x" reads "2.00".
    bool ok = false;
    const int number = parts.value(index).trimmed().toInt(&ok);
    return QString::number(ok && number >= 0 ? number : 0);
}
} // namespace

QString versionText(const QString &dottedVersion)
{
    const QStringList parts = dottedVersion.split(QLatin1Char('.'));
    // No dot is written between minor and revision: "2.7.0" gives "2" + "." + "7" + "0" = "2.70",
    // and "3.10.5" gives "3.105".
    return part(parts, 0) + QLatin1Char('.') + part(parts, 1) + part(parts, 2);
}

QString titleText(const QString &dottedVersion)
{
    return ProgramTitle + QStringLiteral(" Version ") + versionText(dottedVersion);
}

QString ownershipNotice()
{
    return QStringLiteral("Copyright (C) 2001-2026 ZendralSoft. All rights reserved.");
}

QString credits(const RuntimeVersions &runsOn)
{
    QString text =
        QStringLiteral("Brivane: many pages in one window, pop-ups kept in check, URL groups, "
                       "a plug-in bar with Tavlo's search, favorites and history, and a drop box "
                       "for addresses.\n\n");
    text += QStringLiteral("Runs on:\n");
    text += QStringLiteral("Qt ") + runsOn.qt + QLatin1Char('\n');
    text += QStringLiteral("Qt WebEngine ") + runsOn.webEngine +
            QStringLiteral(", based on Chromium ") + runsOn.chromium + QLatin1Char('\n');
    // The security patch line is left out when that level is empty.
    if (!runsOn.securityPatch.isEmpty())
        text += QStringLiteral("Security patches up to Chromium ") + runsOn.securityPatch +
                QLatin1Char('\n');
    text += QStringLiteral("\nPages are shown by the web engine above: how current it is decides "
                           "how safe browsing is. Keep it up to date with the system's updates.\n");
    text += QStringLiteral("\nThanks to the people of Qt, Chromium, SQLite and Debian.");
    return text;
}

} // namespace AboutTexts
