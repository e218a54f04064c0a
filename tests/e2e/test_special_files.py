"""Special files where the program expects ordinary ones: a FIFO in place of
the welcome page must not keep the program from ending when it is asked to."""

import os
import signal
import unittest

from e2e_harness import ROOT_KEY, BrivaneTestCase, wait_for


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


if __name__ == "__main__":
    unittest.main()
