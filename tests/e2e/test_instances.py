"""One running instance per settings store: a second start hands its command
line over, and the pages of a run that did not end cleanly come back."""

import os
import signal
import sqlite3
import subprocess
import unittest

from e2e_harness import PAGE_LIST_KEY, ROOT_KEY, BrivaneTestCase, wait_for


class Instances(BrivaneTestCase):
    def setUp(self):
        super().setUp()
        # Only the pages a test opens: no home pages, no first-start questions.
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)

    def test_second_start_hands_over_address_and_group(self):
        first = self.start_and_wait()
        second = subprocess.run([os.path.join(os.environ["BRIVANE_BIN_DIR"], "brivane"),
                                 "file:///handed/over.html"], env=self.env, timeout=30)
        self.assertEqual(second.returncode, 0)
        self.assertTrue(wait_for(lambda: "file:///handed/over.html;" in self.page_list(), 5),
                        self.page_list())
        self.assertEqual(self.get("NewUrl"), "", "the hand-over value is taken and cleared")

        group = os.path.join(self.tmp, "two.nrp")
        with open(group, "wb") as out:
            out.write(b"[URL]\r\nU0=file:///g/one.html\r\nU1=file:///g/two.html\r\n")
        subprocess.run([os.path.join(os.environ["BRIVANE_BIN_DIR"], "brivane"), group],
                       env=self.env, timeout=30)
        self.assertTrue(wait_for(lambda: "file:///g/one.html;file:///g/two.html;" in self.page_list(), 5),
                        self.page_list())
        self.assertIsNone(first.poll())
        titles = [t for t in self.window_titles() if t.startswith("Brivane 2001")]
        self.assertEqual(len(titles), 1, "the second start showed no window of its own")

    def test_one_instance_when_nothing_can_be_made_beside_the_store(self):
        # A folder where a lock file beside the store would have to be.
        os.makedirs(self.store + ".lock")
        first = self.start_and_wait()
        second = subprocess.run([os.path.join(os.environ["BRIVANE_BIN_DIR"], "brivane"),
                                 "file:///second/start.html"], env=self.env, timeout=60)
        self.assertEqual(second.returncode, 0)
        self.assertTrue(wait_for(lambda: "file:///second/start.html;" in self.page_list(), 10),
                        self.page_list())
        titles = [t for t in self.window_titles() if t.startswith("Brivane 2001")]
        self.assertEqual(len(titles), 1, titles)
        self.assertIsNone(first.poll())

    def test_burst_of_second_starts_opens_every_address(self):
        self.reg("set", ROOT_KEY, "AlwaysOpenNewTab", "--number", "1")
        first = self.start_and_wait()
        addresses = ["file:///burst/page%02d.html" % n for n in range(20)]
        starts = [subprocess.Popen([os.path.join(os.environ["BRIVANE_BIN_DIR"], "brivane"), address],
                                   env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                  for address in addresses]
        self.procs.extend(starts)
        for start in starts:
            _, err = start.communicate(timeout=60)
            self.assertEqual(start.returncode, 0, err)
        missing = lambda: [a for a in addresses if a + ";" not in self.page_list()]
        wait_for(lambda: not missing(), 15)
        self.assertEqual(missing(), [], self.page_list())
        self.assertEqual(self.get("NewUrl"), "")
        self.assertIsNone(first.poll())

    def test_store_held_by_another_process(self):
        holder = sqlite3.connect(self.store, isolation_level=None, timeout=0)
        holder.execute("BEGIN EXCLUSIVE")
        first = self.start_brivane()
        self.assertTrue(self.wait_for_window("Brivane 2001", 40), "the window waited for the store")

        second = subprocess.run([os.path.join(os.environ["BRIVANE_BIN_DIR"], "brivane"),
                                 "file:///during/lock.html"], env=self.env, capture_output=True,
                                timeout=60)
        self.assertNotEqual(second.returncode, 0)
        self.assertIn(b"file:///during/lock.html", second.stderr)

        holder.execute("ROLLBACK")
        holder.close()
        # What start-up could not write under the lock is written once it is free.
        self.assertTrue(wait_for(lambda: self.get("Close", PAGE_LIST_KEY) == "1", 15))
        self.assertIsNone(first.poll())

    def test_killed_run_reopens_its_pages_clean_exit_does_not(self):
        proc = self.start_and_wait("file:///kept/page.html")
        self.assertTrue(wait_for(lambda: "file:///kept/page.html;" in self.page_list(), 10))
        proc.send_signal(signal.SIGKILL)
        proc.wait(10)

        again = self.start_and_wait()
        self.assertTrue(wait_for(lambda: self.page_list().startswith("file:///kept/page.html;"), 10),
                        "pages of the killed run were not reopened: %r" % self.page_list())

        # A polite termination request counts as a close by the system: pages kept.
        again.send_signal(signal.SIGTERM)
        again.wait(20)
        self.assertEqual(self.get("Close", PAGE_LIST_KEY), "1")

    def test_close_request_during_startup_ends_the_program(self):
        """SIGTERM while the splash or the first-start question shows: the
        program ends at once, keeps the previous run's pages, and the next
        start is a running instance again, not a hand-over to a ghost."""
        brivane = os.path.join(os.environ["BRIVANE_BIN_DIR"], "brivane")
        for point, seed, window in (
                ("splash", {"FlashWindow": 1}, "Brivane 2001 Loading"),
                ("question", {}, "Brivane 2001")):
            with self.subTest(point=point):
                self.env["BRIVANE_STORE"] = os.path.join(self.tmp, point, "settings.sqlite")
                self.seed_store(OpenHomePageList=0, **seed)
                self.reg("mkkey", PAGE_LIST_KEY)
                self.reg("set", PAGE_LIST_KEY, "Url", "--text", "file:///previous/run.html;")
                self.reg("set", PAGE_LIST_KEY, "Close", "--number", "1")
                proc = self.start_brivane()
                self.assertTrue(wait_for(lambda: window in self.window_titles(), 60, 0.02),
                                "%s never showed: %r" % (window, self.window_titles()))
                proc.send_signal(signal.SIGTERM)
                self.assertEqual(proc.wait(15), 0)
                self.assertEqual(self.page_list(), "file:///previous/run.html;")
                self.assertEqual(self.get("Close", PAGE_LIST_KEY), "1")

                self.reg("set", ROOT_KEY, "DefauleBrowser", "--number", "0")
                again = self.start_brivane("file:///after/term.html")
                self.assertTrue(self.wait_for_window("Brivane 2001 - "), "no main window after the close")
                self.assertTrue(wait_for(lambda: "file:///after/term.html;" in self.page_list(), 15),
                                self.page_list())
                again.send_signal(signal.SIGTERM)
                self.assertEqual(again.wait(20), 0)


if __name__ == "__main__":
    unittest.main()
