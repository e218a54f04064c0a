/*
 * Builds the refresh page from fixed lines, each ended with CR LF, and writes it whole into the
 * given folder.
 */
#include "brivane/settings/refreshpage.h"

#include <QSaveFile>

namespace RefreshPage {

QByteArray text()
{
    static const char *const kLines[] = {
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">",
        "<html>",
        "<head>",
        "</head>",
        "<SCRIPT>",
        "        function doNetDetect() {",
        "                saOC.NETDetectNextNavigate();",
        "                document.execCommand('refresh');",
        "                }",
        "</SCRIPT>",
        "<object id=saOC CLASSID='clsid:B45FF030-4447-11D2-85DE-00C04FA35C89' HEIGHT=0 "
        "width=0></object>",
        "</body>",
        "</html>",
    };
    QByteArray page;
    // The last line gets CR LF too, so the page itself ends in CR LF.
    for (const char *line : kLines)
        page.append(line).append("\r\n");
    return page;
}

bool write(const QString &folder)
{
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier page as
    // it was.
    QSaveFile file(folder + QLatin1Char('/') + QLatin1String(kFileName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text());
    return file.commit();
}

} // namespace RefreshPage
