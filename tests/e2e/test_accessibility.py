"""The real program as assistive technology meets it: on a private session bus
with the desktop's accessibility service, the tab strip lists its tabs by
caption, the selected one marked, and a tab's default action chooses it; the
menu bar reads as the user meets it, every shortcut on its one entry."""

import os
import subprocess
import unittest

from e2e_harness import BrivaneTestCase, RecordingServer, wait_for


class Accessibility(BrivaneTestCase):
    def setUp(self):
        super().setUp()
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.server = RecordingServer()
        self.addCleanup(self.server.stop)
        self.start_accessibility()

    def test_tab_strip_lists_its_tabs_and_a_tab_is_chosen_by_its_default_action(self):
        proc = self.start_and_wait()
        group = os.path.join(self.tmp, "three.nrp")
        with open(group, "wb") as out:
            out.write(("[URL]\r\nU0=%s\r\nU1=%s\r\nU2=%s\r\n" % tuple(
                self.server.url(path) for path in ("/alpha", "/beta", "/gamma"))).encode())
        subprocess.run([os.path.join(os.environ["BRIVANE_BIN_DIR"], "brivane"), group],
                       env=self.env, timeout=30)

        def captions():
            listed = self.probe(proc.pid, "tabs")
            return listed if listed and {"alpha", "beta", "gamma"} <= {n for n, _ in listed} else None

        listed = wait_for(captions, 60, 1)
        self.assertTrue(listed, "tabs seen: %r" % self.probe(proc.pid, "tabs"))
        self.assertEqual(sum(1 for _, selected in listed if selected), 1, listed)

        target = next(name for name, selected in listed
                      if name in ("alpha", "beta", "gamma") and not selected)
        self.assertEqual(self.probe(proc.pid, "press", target), "Press")
        chosen = wait_for(lambda: [n for n, s in self.probe(proc.pid, "tabs") or [] if s] == [target],
                          20, 0.5)
        self.assertTrue(chosen, self.probe(proc.pid, "tabs"))
        # The window shows the chosen page.
        self.assertTrue(self.wait_for_window("Brivane 2001 - " + target, 20), self.window_titles())


    def test_menu_bar_reads_in_order_with_every_shortcut_on_its_one_entry(self):
        proc = self.start_and_wait()
        rows = wait_for(lambda: self.probe(proc.pid, "menus"), 30, 1)
        self.assertTrue(rows, "no menu bar seen")
        self.assertEqual([(name, keys) for depth, _, name, keys in rows if depth == 0], [
            ("File", "Alt+F"), ("Edit", "Alt+E"), ("View", "Alt+V"), ("Translate", "Alt+r"),
            ("Options", "Alt+O"), ("Groups", "Alt+G"), ("Tools", "Alt+T"),
            ("Favorites", "Alt+a"), ("List", "Alt+L"), ("Help", "Alt+H")])

        # Every shortcut other than an access key sits on exactly one entry.
        shortcuts = {}
        for _, _, name, keys in rows:
            if keys and not keys.startswith("Alt+"):
                shortcuts.setdefault(keys, []).append(name)
        self.assertEqual(shortcuts, {
            "Ctrl+N": ["Blank"], "Ctrl+O": ["Open..."], "Ctrl+S": ["Save As..."],
            "F6": ["Quick Save"], "Ctrl+W": ["Close"], "Ctrl+F12": ["Close All"],
            "F12": ["Boss"], "F8": ["Add to Blacklist"], "F9": ["Add to Favorites"],
            "F7": ["Add to Groups"], "Ctrl+A": ["Select All"],
            "Ctrl+F": ["Find (on this page)..."], "Ctrl+I": ["Plug-In Bar"],
            "F5": ["Refresh"], "F2": ["Previous Tab"], "F3": ["Next Tab"],
            "F11": ["Full Screen"], "F4": ["Disable Effect of StatusBar"],
            "F1": ["Help Topics"], "Ctrl+Shift+Y": ["Downloads"]})

        def entries(path):
            """The entries of the submenu reached by these captions."""
            depth, at = 0, 0
            for name in path:
                at = next(i for i in range(at, len(rows))
                          if rows[i][0] == depth and rows[i][2] == name)
                depth, at = depth + 1, at + 1
            found = []
            while at < len(rows) and rows[at][0] >= depth:
                if rows[at][0] == depth:
                    found.append(rows[at][2] if rows[at][1] != "-" else "-")
                at += 1
            return found

        # The menus filled at start-up from the program's own lists.
        self.assertEqual(len(entries(["View", "Encoding"])), 9)
        self.assertIn("English", entries(["Options", "Language"]))
        self.assertIn("English -> French", entries(["Translate"]))
        self.assertTrue(entries(["View", "Good Web Site"]))

        # Opened, each menu shows its entries and keeps hidden ones and
        # templates of filled lists off the screen.
        title = self.wait_for_window("Brivane 2001")[0]
        opened = {
            "alt+v": ["Plug-In Bar", "Toolbar", "-", "Go To", "Stop", "Stop All", "Refresh",
                      "Refresh All", "-", "Previous Tab", "Next Tab", "-", "Text Size", "-",
                      "Encoding", "-", "Source", "Page Text", "Full Screen", "-", "Good Web Site"],
            "alt+o": ["Disable Effect of StatusBar", "Clear", "-", "Proxy", "Download", "-",
                      "Load Images", "Load Viedos", "Load Sounds", "Load Animations", "-",
                      "Organize Blacklist...", "Customize ToolBar...", "-",
                      "Make As Default Browser", "-", "Language", "-", "Internet Options...",
                      "Brivane Options..."],
            # The plug-in's own entry; no external tool yet, so its list's
            # template says so.
            "alt+t": ["Send Link by Email...", "E-Mail", "DragTool", "Downloads", "-",
                      "Brivane ExBar", "-", "(Empty)"],
            "alt+h": ["Help Topics", "-", "EMail", "Brivane on the Web", "-", "Check New Version",
                      "-", "About..."],
        }

        def shown():
            return [name if kind != "-" else "-"
                    for depth, kind, name, _ in self.probe(proc.pid, "menus", "shown") or []
                    if depth == 1]

        for key, expected in opened.items():
            with self.subTest(menu=key):
                # A key that reached the window before it took the focus is
                # typed again.
                for _ in range(2):
                    self.press_keys(title, key)
                    entries = wait_for(shown, 10, 0.5)
                    if entries:
                        break
                self.assertEqual(entries, expected)
                self.press_keys(title, "Escape")
                self.assertTrue(wait_for(lambda: not shown(), 10, 0.5), "the menu stays open")

if __name__ == "__main__":
    unittest.main()
