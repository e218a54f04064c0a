#pragma once
// The standard toolbar's pictures: the desktop's icon theme by freedesktop
// names, with the theme the project installs as fallback so no button is
// ever empty. The grey set is derived from the same pictures; a grey icon
// keeps its colours for the button under the mouse (QIcon's active mode).

#include <QIcon>
#include <QImage>
#include <QList>

namespace ToolbarIcons {

// The icon theme fallback; safe to call more than once.
void ensureThemeFallback();
// `name` in colour, or grey with colour under the mouse.
QIcon icon(const char *name, bool colour);
// The image list of the tab strip and the links bar, by index: 3 a tab
// whose page worked in the background, 6 a link, 7 a tab at rest; the
// others stand in their usual places for whoever picks them.
QList<QIcon> otherImages();
// A desaturated, slightly lightened copy that keeps the transparency.
QImage greyed(const QImage &image);

} // namespace ToolbarIcons
