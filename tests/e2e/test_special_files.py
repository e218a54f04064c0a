"""Special files where the program expects ordinary ones: a FIFO in place of
the welcome page must not keep the program from ending when it is asked to,
and a device or a FIFO handed over makes no tab and spoils nothing after it; a
FIFO named as a skin must not keep its window from showing."""

import os
import signal
import subprocess
import unittest

from e2e_harness import BIN_DIR, ROOT_KEY, BrivaneTestCase, RecordingServer, wait_for


class SpecialFiles(BrivaneTestCase):

    def test_fifo_welcome_page_still_ends_on_sigterm(self):
        welcome = os.path.join(self.home, "Help", "welcome.html")
        os.remove(welcome)
        os.mkfifo(welcome)
        self.seed_store(DefauleBrowser=0)
        proc = self.start_brivane()
        # The reopen mark is written once the start-up has opened the home page.
        self.assertTrue(wait_for(lambda: self.get("Close", ROOT_KEY + "\\BeforCloseUrl") == "1"),
                        "the start-up did not finish")
        proc.send_signal(signal.SIGTERM)
        self.assertTrue(wait_for(lambda: proc.poll() is not None, 15),
                        "still running 15 s after SIGTERM")

    def test_fifo_skins_leave_the_window_to_show(self):
        fifo = os.path.join(self.tmp, "skin.gif")
        os.mkfifo(fifo)
        self.seed_store(DefauleBrowser=0, FlashWindow=0)
        for name in ("ToolbarSkin", "ClosebarSkin"):
            self.reg("set", ROOT_KEY, name, "--text", fifo)
        # The main window shows and the start-up runs to its end.
        proc = self.start_and_wait()
        self.assertTrue(self.wait_for_window("Brivane 2001 - "), self.window_titles())
        proc.send_signal(signal.SIGTERM)
        self.assertTrue(wait_for(lambda: proc.poll() is not None, 15),
                        "still running 15 s after SIGTERM")

    def test_handed_over_special_files_make_no_tab(self):
        server = RecordingServer()
        self.addCleanup(server.stop)
        fifo = os.path.join(self.tmp, "pipe.html")
        os.mkfifo(fifo)
        self.seed_store(DefauleBrowser=0, FlashWindow=0, OpenHomePageList=0)
        first = self.start_and_wait(server.url("/first"))
        for argument in ("/dev/zero", "/dev/zero", "file://" + fifo, server.url("/after")):
            handed = subprocess.run([os.path.join(BIN_DIR, "brivane"), argument], env=self.env,
                                    capture_output=True, text=True, timeout=60)
            self.assertEqual(handed.returncode, 0, handed.stderr)
            self.assertTrue(wait_for(lambda: self.get("NewUrl") == "", 10), argument)
        expected = "%s;%s;" % (server.url("/first"), server.url("/after"))
        self.assertTrue(wait_for(lambda: self.page_list() == expected, 20),
                        "%r, not %r" % (self.page_list(), expected))
        self.assertTrue(wait_for(lambda: server.count("/after") == 1, 20))
        self.assertIsNone(first.poll(), "the program ended")


if __name__ == "__main__":
    unittest.main()
