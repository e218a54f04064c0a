#pragma once
// Local addresses that name a FIFO, a device or a socket. Nothing may be
// loaded from them: the engine's file reader would wait on a FIFO for good
// (and the program could then never end), and a device such as /dev/zero
// never ends. Regular files and folders are fine; so is every address that
// is not local.

#include <QString>
#include <QUrl>

namespace SpecialFile {

bool isSpecial(const QUrl &url);
// The address as a view reads it (a path, a file: address, surrounding blanks).
bool isSpecialAddress(const QString &address);

} // namespace SpecialFile
