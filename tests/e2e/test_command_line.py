"""The command line of the real binary: --help and --version alone print a
text and end without a window (there is no display to open one on); any
other command line, these words included, is one text for the running
instance. A start with an address shows that address, whatever else the
start-up opens."""

import fcntl
import hashlib
import os
import shutil
import signal
import subprocess
import tempfile
import unittest

from e2e_harness import BIN_DIR, ROOT_KEY, BrivaneTestCase, RecordingServer, wait_for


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
                    start = subprocess.Popen([os.path.join(BIN_DIR, "brivane"), *args],
                                             env=self.env, stdout=subprocess.PIPE,
                                             stderr=subprocess.PIPE, text=True)
                    # Taken as the running instance takes it: the start ends
                    # once its command line has been received.
                    handed = lambda: subprocess.run(
                        [os.path.join(BIN_DIR, "brivane-reg"), "get", ROOT_KEY, "NewUrl"],
                        env=self.env, capture_output=True, text=True).stdout
                    self.assertTrue(wait_for(lambda: handed() == " ".join(args) + "\n", 20),
                                    handed())
                    subprocess.run([os.path.join(BIN_DIR, "brivane-reg"), "set", ROOT_KEY,
                                    "NewUrl", "--text", ""], env=self.env, check=True)
                    out, err = start.communicate(timeout=30)
                    self.assertEqual(start.returncode, 0, err)
                    self.assertEqual(out, "")


class StartWithAddress(BrivaneTestCase):
    def setUp(self):
        super().setUp()
        self.server = RecordingServer()
        self.addCleanup(self.server.stop)

    def test_address_stays_current_beside_the_home_pages(self):
        """The home pages open at start (the first-time setting): they take
        tabs of their own, and the address of the command line keeps its tab,
        which is the current one."""
        asked = self.server.url("/asked")
        home_key = ROOT_KEY + "\\Home"
        cases = (
            # A first-time user's settings: the welcome page is the home page.
            ("first-time settings", {}, []),
            # Two home pages, new tabs made current as they open, addresses
            # opened in the current tab: the address still keeps its tab.
            ("two home pages", {"AutomaticallyTab": 1, "AlwaysOpenNewTab": 0},
             [self.server.url("/home0"), self.server.url("/home1")]),
        )
        for name, numbers, home_pages in cases:
            with self.subTest(name):
                self.env["BRIVANE_STORE"] = os.path.join(self.tmp, name, "settings.sqlite")
                self.seed_store(DefauleBrowser=0, FlashWindow=0, **numbers)
                self.reg("mkkey", home_key)
                for i, page in enumerate(home_pages):
                    self.reg("set", home_key, "Home%d" % i, "--text", page)
                asked_before = self.server.count("/asked")
                proc = self.start_and_wait(asked)
                # The welcome page when none was set.
                home_pages = home_pages or [self.get("Home0", home_key)]
                expected = "".join(page + ";" for page in [asked] + home_pages)
                self.assertTrue(wait_for(lambda: self.page_list() == expected, 20),
                                "%r, not %r" % (self.page_list(), expected))
                self.assertTrue(wait_for(lambda: "Brivane 2001 - asked" in self.window_titles(), 20),
                                "the address is not the current page: %r" % self.window_titles())
                self.assertEqual(self.server.count("/asked"), asked_before + 1)
                proc.send_signal(signal.SIGTERM)
                self.assertEqual(proc.wait(20), 0)

    def test_relative_path_opens_from_the_callers_folder(self):
        """A file named relative to the folder the program was started from
        opens from there: at the first start, and handed over by second
        starts from folders of their own (a page, a group file)."""
        first = os.path.join(self.tmp, "first")
        second = os.path.join(self.tmp, "second")
        os.makedirs(first)
        os.makedirs(os.path.join(second, "sub"))
        for path in (os.path.join(first, "rel.html"), os.path.join(second, "sub", "other.html")):
            with open(path, "w") as page:
                page.write("<title>%s</title>" % os.path.basename(path))
        with open(os.path.join(second, "group.nrp"), "w") as group:
            group.write("[URL]\r\nU0=%s\r\n" % self.server.url("/grouped"))
        self.seed_store(DefauleBrowser=0, FlashWindow=0, OpenHomePageList=0)
        proc = self.start_and_wait("rel.html", cwd=first)
        for argument in ("sub/other.html", "group.nrp"):
            handed = subprocess.run([os.path.join(BIN_DIR, "brivane"), argument], env=self.env,
                                    cwd=second, capture_output=True, text=True, timeout=60)
            self.assertEqual(handed.returncode, 0, handed.stderr)
        real = os.path.realpath
        expected = "file://%s;file://%s;%s;" % (real(os.path.join(first, "rel.html")),
                                               real(os.path.join(second, "sub", "other.html")),
                                               self.server.url("/grouped"))
        self.assertTrue(wait_for(lambda: self.page_list() == expected, 20),
                        "%r, not %r" % (self.page_list(), expected))
        self.assertTrue(wait_for(lambda: self.server.count("/grouped") == 1, 20))
        self.assertIsNone(proc.poll())


if __name__ == "__main__":
    unittest.main()
