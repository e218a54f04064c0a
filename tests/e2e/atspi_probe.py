"""Reads or presses the tabs of a running program through the desktop's
accessibility service, as a screen reader does. Run in a process of its own
with the session bus of the test (the library binds to the bus it finds at
its first use).

    atspi_probe.py PID tabs          prints the tab list as JSON: [[name, selected], ...]
    atspi_probe.py PID press NAME    runs the default action of the tab named NAME
    atspi_probe.py PID menus [shown] prints the menu bar as JSON: [[depth, kind, name, keys], ...],
                                     kind ">" a submenu, "-" a separator; with "shown" only what
                                     is on the screen now (the entries of an open menu)
    atspi_probe.py PID alerts        prints the texts of the message boxes shown as JSON:
                                     [[text, ...], ...], one list per box
"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The page contents (the web engine's own tree) are no place for the tab strip.
SKIPPED = {Atspi.Role.DOCUMENT_WEB, Atspi.Role.DOCUMENT_FRAME, Atspi.Role.INTERNAL_FRAME}


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(node, role, name, depth=0):
    """The first node of this role and name, depth first."""
    if node is None or depth > 40:
        return None
    if node.get_role() == role and node.get_name() == name:
        return node
    if node.get_role() in SKIPPED:
        return None
    for index in range(node.get_child_count()):
        found = find(node.get_child_at_index(index), role, name, depth + 1)
        if found is not None:
            return found
    return None


def tabs(strip):
    result = []
    for index in range(strip.get_child_count()):
        tab = strip.get_child_at_index(index)
        if tab.get_role() == Atspi.Role.PAGE_TAB:
            result.append((tab, tab.get_name(), tab.get_state_set().contains(Atspi.StateType.SELECTED)))
    return result


def menu_rows(node, depth, rows, shown_only):
    """The entries below a menu, depth first, as the user meets them. An
    entry counts as visible only while its menu is open."""
    for index in range(node.get_child_count()):
        entry = node.get_child_at_index(index)
        if entry is None:
            continue
        if shown_only and not entry.get_state_set().contains(Atspi.StateType.VISIBLE):
            continue
        action = entry.get_action_iface()
        keys = action.get_key_binding(0) if action and action.get_n_actions() else ""
        # An entry with a submenu holds the submenu's own node, whose
        # children are its entries.
        submenu = entry.get_child_at_index(0) if entry.get_child_count() == 1 else None
        kind = "-" if entry.get_role() == Atspi.Role.SEPARATOR else (">" if submenu else "")
        rows.append([depth, kind, entry.get_name(), keys])
        if submenu is not None:
            menu_rows(submenu, depth + 1, rows, shown_only)
    return rows


def texts(node, found, depth=0):
    """The names of the labels below a node."""
    if node is None or depth > 20:
        return found
    if node.get_role() == Atspi.Role.LABEL and node.get_name():
        found.append(node.get_name())
    for index in range(node.get_child_count()):
        texts(node.get_child_at_index(index), found, depth + 1)
    return found


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    Atspi.init()
    app = application(pid)
    if command == "alerts":
        boxes = []
        for index in range(app.get_child_count() if app else 0):
            window = app.get_child_at_index(index)
            if window is not None and window.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG):
                boxes.append(texts(window, []))
        print(json.dumps(boxes if app else None))
        return 0 if app else 1
    if command == "menus":
        bar = find(app, Atspi.Role.MENU_BAR, "") if app else None
        shown_only = sys.argv[3:] == ["shown"]
        print(json.dumps(menu_rows(bar, 0, [], shown_only) if bar is not None else None))
        return 0 if bar is not None else 1
    # The main window's tab strip, not the side bar's page tabs.
    strip = find(app, Atspi.Role.PAGE_TAB_LIST, "Tabs") if app else None
    if strip is None:
        print(json.dumps(None))
        return 1
    found = tabs(strip)
    if command == "tabs":
        print(json.dumps([[name, selected] for _, name, selected in found]))
        return 0
    if command == "press":
        for tab, name, _ in found:
            if name == sys.argv[3]:
                action = tab.get_action_iface()
                print(json.dumps(action.get_action_name(0)))
                return 0 if action.do_action(0) else 1
        return 1
    return 2


if __name__ == "__main__":
    sys.exit(main())
