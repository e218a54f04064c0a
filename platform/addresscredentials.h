#pragma once
// Addresses the program keeps on disk (history, the page list, typed
// addresses, drop box entries) never hold a user name or a password:
// "http://alice:secret@host/" is kept as "http://host/". What goes is the
// part of the authority (between "//" and the path) up to its last "@"; a
// text without "//" loses one only when it would be opened as an http
// address ("alice@host"). Any other text ("mailto:alice@host", a note) is
// kept as it is, and so is the rest of a stripped address (its letter case,
// its escapes).

#include <QString>

namespace AddressCredentials {

QString stripped(const QString &address);

} // namespace AddressCredentials
