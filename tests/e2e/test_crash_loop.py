"""A page list whose reopening keeps ending the program is reopened without
loading its pages, so one page cannot lock its user out."""

import signal
import time
import unittest

from e2e_harness import BrivaneTestCase, RecordingServer, wait_for


class CrashLoop(BrivaneTestCase):
    def setUp(self):
        super().setUp()
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)

    def test_pages_that_keep_ending_the_program_are_held_after_two_reopenings(self):
        server = RecordingServer()
        self.addCleanup(server.stop)
        page = server.url("/fatal.html")
        proc = self.start_and_wait(page)
        self.assertTrue(wait_for(lambda: page + ";" in self.page_list(), 15), self.page_list())
        # Two runs in a row reopen the page and die with it.
        for run in range(3):
            self.assertTrue(wait_for(lambda: server.count("/fatal.html") > run, 20),
                            "run %d never loaded the page" % run)
            proc.send_signal(signal.SIGKILL)
            proc.wait(10)
            proc = self.start_and_wait()
        # The third start brings the tab back without loading it.
        time.sleep(3)
        self.assertEqual(server.count("/fatal.html"), 3)
        self.assertEqual(self.page_list(), page + ";")
        self.assertIsNone(proc.poll())


if __name__ == "__main__":
    unittest.main()
