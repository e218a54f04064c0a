#pragma once
// Asks the window manager to leave a shown window out of the taskbar and the
// pager. A tool window usually stays out of them already; this says so
// plainly for the taskbars that list tool windows too. Nothing happens
// without an X display or without a window manager (there is no taskbar).

class QWindow;

void keepOffTaskbar(QWindow *window);
