"""A second start whose running instance ends before it has taken the
command line: the address must neither be lost nor wait in the store to
open unasked at a later start."""

import signal
import time
import unittest

from e2e_harness import BrivaneTestCase, RecordingServer, wait_for


class EndingInstance(BrivaneTestCase):
    def setUp(self):
        super().setUp()
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)

    def test_hand_over_to_an_instance_that_ends_before_taking_it(self):
        """A running instance that takes no more hand-overs (one that is
        closing; here one that is stopped) and then ends: the second start
        waits, opens its address in a window of its own, and leaves nothing to
        open unasked at a later start."""
        server = RecordingServer()
        self.addCleanup(server.stop)
        first = self.start_and_wait()
        first.send_signal(signal.SIGSTOP)
        second = self.start_brivane(server.url("/handed"))
        time.sleep(3)
        self.assertIsNone(second.poll(), "the second start ended before its address was taken")
        first.send_signal(signal.SIGKILL)
        first.wait(10)
        self.assertTrue(wait_for(lambda: server.url("/handed") + ";" in self.page_list(), 40),
                        self.page_list())
        self.assertTrue(wait_for(lambda: server.count("/handed") == 1, 20))
        self.assertEqual(self.get("NewUrl"), "")
        self.assertIsNone(second.poll(), "the second start is the running instance now")
        time.sleep(1)
        self.assertEqual(server.count("/handed"), 1, "opened twice")


if __name__ == "__main__":
    unittest.main()
