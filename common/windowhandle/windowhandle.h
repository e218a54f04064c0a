#pragma once
// Window handles between the program and its in-process plug-ins. A handle
// names a widget of the process by a number the widget carries as a dynamic
// property, so any library in the process that links Qt finds it, and the
// widget needs no native window of its own: on X11, a native child window
// inside a window whose contents are composed with OpenGL (every window that
// shows a web page) is never drawn. A number no widget carries is looked up
// as a native window id.

#include <QtGlobal>

class QWidget;

namespace WindowHandle {

// The widget's handle, given to it at the first call; never 0.
qlonglong of(QWidget *widget);
// The widget with this handle, or null (0, a widget that went, an unknown number).
QWidget *find(qlonglong handle);

} // namespace WindowHandle
