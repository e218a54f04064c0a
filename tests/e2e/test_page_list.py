"""The list of open pages kept for the next start: an address comes back
whole after a killed run, whatever separators it holds."""

import signal
import unittest

from e2e_harness import BrivaneTestCase, RecordingServer, wait_for


class PageList(BrivaneTestCase):
    def setUp(self):
        super().setUp()
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)

    def test_address_with_semicolons_survives_a_killed_run(self):
        server = RecordingServer()
        self.addCleanup(server.stop)
        path = "/semi;v=1;w=%3B2"
        proc = self.start_and_wait(server.url(path))
        self.assertTrue(wait_for(lambda: server.count(path) == 1, 20), server.requests)
        proc.send_signal(signal.SIGKILL)
        proc.wait(10)
        again = self.start_and_wait()
        self.assertTrue(wait_for(lambda: server.count(path) == 2, 20),
                        "not reopened whole: %r" % server.requests)
        again.send_signal(signal.SIGTERM)
        self.assertEqual(again.wait(20), 0)


if __name__ == "__main__":
    unittest.main()
