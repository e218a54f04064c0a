#pragma once
// What a drop on the drop box adds: the dropped plain text (a link dragged
// from a page brings its address as text, which loses any user name and
// password). Files dragged from a file manager
// come as a list of local file addresses, some with the same names as text:
// they add nothing.

#include <QString>

#include <optional>

class QMimeData;

namespace DropText {

std::optional<QString> textOf(const QMimeData *data);

} // namespace DropText
