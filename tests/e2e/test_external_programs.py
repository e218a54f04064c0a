"""Outside programs from the real binary: a start-up list program receives
its command line as plain text, without a shell, in its own folder; F1 opens
the help page shipped in the program folder."""

import os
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

if __name__ == "__main__":
    unittest.main()
