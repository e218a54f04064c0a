/*
 * Decides whether a local address names something other than a regular file or a folder, using
 * stat. Addresses that are not local, and paths that stat cannot reach, count as not special.
 */
#include "platform/specialfile.h"

#include <QFile>

#include <sys/stat.h>

namespace SpecialFile {

bool isSpecial(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    struct stat info
    {
    };
    // stat follows symbolic links, so a link to a FIFO counts as special.
    return ::stat(QFile::encodeName(url.toLocalFile()).constData(), &info) == 0 &&
           !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

bool isSpecialAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    // fromUserInput turns a bare path such as /dev/zero into a file: address.
    return !trimmed.isEmpty() && isSpecial(QUrl::fromUserInput(trimmed));
}

} // namespace SpecialFile
