"""Outside programs from the real binary: a start-up list program receives
its command line as plain text, without a shell, in its own folder; F1 opens
the help page shipped in the program folder; a page's source goes to the
desktop's text viewer, whose window comes to the front."""

import os
import shutil
import stat
import subprocess
import unittest

from e2e_harness import ROOT_KEY, BrivaneTestCase, wait_for

# Records its working folder and its arguments after the first, one a line,
# into the file its first argument names.
RECORDER = """#!/bin/sh
out="$1"; shift
{ pwd -P; for a in "$@"; do printf '%s\\n' "$a"; done; } > "$out.part" && mv "$out.part" "$out"
"""


class ExternalPrograms(BrivaneTestCase):
    def test_startup_program_gets_its_command_line_without_a_shell(self):
        folder = os.path.join(self.tmp, "tool folder")
        os.makedirs(folder)
        recorder = os.path.join(folder, "record")
        with open(recorder, "w") as script:
            script.write(RECORDER)
        os.chmod(recorder, os.stat(recorder).st_mode | stat.S_IXUSR)
        out = os.path.join(self.tmp, "out.txt")
        trap = os.path.join(self.tmp, "shell-ran")
        command = '"%s" "%s" a;b "$(touch %s)" ; touch %s | cat %%1' % (recorder, out, trap, trap)
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.reg("mkkey", ROOT_KEY + "\\Startup")
        self.reg("set", ROOT_KEY + "\\Startup", "EXE0", "--text", command)

        self.start_brivane()
        self.assertTrue(wait_for(lambda: os.path.exists(out), 40), "the start-up program did not run")
        with open(out) as recorded:
            lines = recorded.read().splitlines()
        self.assertEqual(lines, [os.path.realpath(folder), "a;b", "$(touch %s)" % trap, ";", "touch",
                                 trap, "|", "cat", "%1"])
        self.assertFalse(os.path.exists(trap))

    def test_f1_opens_the_shipped_help_page(self):
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.start_brivane()
        self.assertTrue(self.wait_for_window("Brivane 2001 - "))

        # The window may still be mapped again while the start-up ends: a key
        # that found no window is pressed again.
        def press_f1():
            window = self.window_id("Brivane 2001 - ")
            if window:
                subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "F1"],
                               env=self.env, capture_output=True, timeout=30)
            return self.wait_for_window("Brivane 2001 - Brivane Help", 5)

        self.assertTrue(wait_for(press_f1, 40, 0.5), self.window_titles())

    def show_source_with_a_viewer_open(self, above):
        """Opens the page's source while a viewer titled "Code..." stands
        behind the main window; above(upper, lower) tells how the windows
        are stacked."""
        # The desktop's opener records what it was given.
        tools = os.path.join(self.tmp, "tools")
        os.makedirs(tools)
        opened = os.path.join(self.tmp, "opened.txt")
        opener = os.path.join(tools, "xdg-open")
        with open(opener, "w") as script:
            script.write('#!/bin/sh\nprintf "%%s\\n" "$1" > "%s.part" && mv "%s.part" "%s"\n'
                         % (opened, opened, opened))
        os.chmod(opener, os.stat(opener).st_mode | stat.S_IXUSR)
        self.env["PATH"] = tools + os.pathsep + self.env["PATH"]
        viewer = subprocess.Popen(["xmessage", "-title", "Code.txt - Viewer", "source"],
                                  env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(viewer)
        self.assertTrue(self.wait_for_window("Code.txt - Viewer"))
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.start_and_wait()

        self.assertTrue(wait_for(lambda: above("Brivane 2001 - ", "Code.txt"), 20),
                        self.stacked_titles())
        self.press_keys(self.wait_for_window("Brivane 2001 - ")[0], "alt+v", "c")
        self.assertTrue(wait_for(lambda: os.path.exists(opened), 20), "nothing was opened")
        with open(opened) as recorded:
            self.assertEqual(recorded.read().strip(),
                             "file://" + os.path.join(self.home, "Code.txt"))
        self.assertTrue(wait_for(lambda: above("Code.txt", "Brivane 2001 - "), 10),
                        "the viewer stayed behind")

    def test_source_goes_to_the_text_viewer_which_comes_to_the_front(self):
        self.show_source_with_a_viewer_open(self.stacked_above)

    @unittest.skipUnless(shutil.which("openbox") and shutil.which("xcompmgr"),
                         "no window manager to test with (scripts/install-deps installs one)")
    def test_under_a_window_manager_the_viewer_comes_to_the_front_too(self):
        self.start_window_manager()

        def above(upper, lower):
            order = self.managed_stacking()
            ids = [[int(w) for w in self.search_windows("^" + title).split()]
                   for title in (upper, lower)]
            places = [max((order.index(w) for w in found if w in order), default=None)
                      for found in ids]
            return None not in places and places[0] > places[1]

        self.show_source_with_a_viewer_open(above)

if __name__ == "__main__":
    unittest.main()
