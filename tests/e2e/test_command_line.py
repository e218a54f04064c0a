"""The command line of the real binary: --help and --version alone print a
text and end without a window (there is no display to open one on); any
other command line, these words included, is one text for the running
instance."""

import fcntl
import hashlib
import os
import shutil
import subprocess
import tempfile
import unittest

from e2e_harness import BIN_DIR, ROOT_KEY


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="brivane-cmdline-")
        self.store = os.path.join(self.tmp, "config", "settings.sqlite")
        self.runtime = os.path.join(self.tmp, "run")
        os.makedirs(self.runtime, mode=0o700)
        self.env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)
        self.env.update({"BRIVANE_STORE": self.store, "BRIVANE_HOME": self.tmp,
                         "XDG_RUNTIME_DIR": self.runtime, "HOME": self.tmp})

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def brivane(self, *args):
        return subprocess.run([os.path.join(BIN_DIR, "brivane"), *args], env=self.env,
                              capture_output=True, text=True, timeout=30)

    def test_help_and_version_print_and_end(self):
        for argument, expected in (("--help", ["Usage: brivane"]),
                                   ("--version", ["Brivane ", "Qt 6.", "Chromium "])):
            with self.subTest(argument):
                result = self.brivane(argument)
                self.assertEqual(result.returncode, 0, result.stderr)
                for text in expected:
                    self.assertIn(text, result.stdout)
        self.assertFalse(os.path.exists(self.store), "nothing was started")

    def test_other_command_lines_are_one_text_for_the_running_instance(self):
        # A running instance, as far as a second start can tell: its lock held.
        os.makedirs(os.path.dirname(self.store))
        name = hashlib.sha256(os.path.realpath(self.store).encode()).hexdigest()[:32]
        os.makedirs(os.path.join(self.runtime, "brivane"))
        with open(os.path.join(self.runtime, "brivane", "instance-%s.lock" % name), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            for args in (["--help", "me"], ["--version2"], ["-h"]):
                with self.subTest(args):
                    result = self.brivane(*args)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertEqual(result.stdout, "")
                    got = subprocess.run([os.path.join(BIN_DIR, "brivane-reg"), "get", ROOT_KEY,
                                          "NewUrl"], env=self.env, capture_output=True, text=True)
                    self.assertEqual(got.stdout, " ".join(args) + "\n")
                    subprocess.run([os.path.join(BIN_DIR, "brivane-reg"), "set", ROOT_KEY,
                                    "NewUrl", "--text", ""], env=self.env, check=True)


if __name__ == "__main__":
    unittest.main()
