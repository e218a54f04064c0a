"""How the real program ends: File > Exit ends the process after a download
(its Downloads window goes with the main window); a download still under
way is asked about once, a close by the system asks nothing; and a close by
the system while a question shows ends the program with its pages kept."""

import http.server
import os
import signal
import time
import unittest

from e2e_harness import PAGE_LIST_KEY, ROOT_KEY, BrivaneTestCase, LoopbackServer, wait_for

QUESTION = "Brivane 2001"
SAVE_DIALOG = "Save As"
DOWNLOADS = "Downloads"


class FileServer(LoopbackServer):
    """A loopback server of attachments: /done.bin comes whole at once,
    /slow.bin a little every 100 ms for a minute, unless the reader goes."""

    def __init__(self):
        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                slow = self.path.startswith("/slow")
                chunks = 600 if slow else 1
                chunk = b"x" * 1024
                self.send_response(200)
                self.send_header("Content-Type", "application/octet-stream")
                self.send_header("Content-Disposition",
                                 'attachment; filename="%s"' % self.path.strip("/"))
                self.send_header("Content-Length", str(chunks * len(chunk)))
                self.end_headers()
                try:
                    for _ in range(chunks):
                        self.wfile.write(chunk)
                        self.wfile.flush()
                        if slow:
                            time.sleep(0.1)
                except OSError:
                    pass

            def log_message(self, *args):
                pass

        super().__init__(Handler)


class Closing(BrivaneTestCase):
    def setUp(self):
        super().setUp()
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0, DragTool=0)
        self.files = FileServer()
        self.downloads = os.path.join(self.tmp, "Downloads")

    def tearDown(self):
        super().tearDown()
        self.files.stop()

    def ended(self, proc, timeout=20):
        return wait_for(lambda: proc.poll() is not None, timeout)

    def main_title(self):
        return self.wait_for_window("Brivane 2001 - ")[0]

    def question_shows(self, timeout=15):
        return wait_for(lambda: QUESTION in self.window_titles(), timeout)

    def start_download(self, name):
        """Starts the program on an attachment and saves it where the save
        dialog proposes, as a person presses Enter in it."""
        proc = self.start_and_wait(self.files.url("/" + name))
        self.assertTrue(wait_for(lambda: SAVE_DIALOG in self.window_titles(), 30),
                        "no save dialog: %r" % self.window_titles())
        self.press_keys(SAVE_DIALOG, "Return")
        self.assertTrue(wait_for(lambda: DOWNLOADS in self.window_titles(), 15),
                        "no downloads window: %r" % self.window_titles())
        return proc, os.path.join(self.downloads, name)

    def test_exit_after_a_download_ends_the_program(self):
        proc, saved = self.start_download("done.bin")
        self.assertTrue(wait_for(lambda: os.path.exists(saved) and
                                 os.path.getsize(saved) == 1024, 15))
        self.press_keys(self.main_title(), "alt+f", "e")
        self.assertTrue(self.ended(proc), "still running after Exit: %r" % self.window_titles())
        self.assertEqual(proc.returncode, 0)
        self.assertNotIn(DOWNLOADS, self.window_titles())
        self.assertEqual(self.get("Close", PAGE_LIST_KEY), "0")

    def test_a_running_download_is_asked_about_once(self):
        proc, saved = self.start_download("slow.bin")
        # "No" keeps the program and its download running.
        self.press_keys(self.main_title(), "alt+f", "e")
        self.assertTrue(self.question_shows(), "no question: %r" % self.window_titles())
        self.press_keys(QUESTION, "n")
        self.assertFalse(self.ended(proc, 3), "No ended the program")
        self.assertIn(DOWNLOADS, self.window_titles())
        # "Yes" ends it, with no second question.
        self.press_keys(self.main_title(), "alt+f", "e")
        self.assertTrue(self.question_shows())
        self.press_keys(QUESTION, "y")
        self.assertTrue(self.ended(proc), "still running after Yes: %r" % self.window_titles())
        self.assertEqual(proc.returncode, 0)
        self.assertFalse(os.path.exists(saved), "the unfinished file stays behind")

    def test_a_close_by_the_system_asks_nothing(self):
        proc, _ = self.start_download("slow.bin")
        proc.send_signal(signal.SIGTERM)
        self.assertTrue(self.ended(proc), "still running after SIGTERM: %r" % self.window_titles())
        self.assertEqual(proc.returncode, 0)
        self.assertEqual(self.get("Close", PAGE_LIST_KEY), "1")

    def test_a_close_by_the_system_while_the_question_shows_ends_the_program(self):
        group = os.path.join(self.tmp, "seven.nrp")
        pages = ["file:///seven/page%d.html" % n for n in range(7)]
        with open(group, "wb") as out:
            out.write(("[URL]\r\n" + "".join("U%d=%s\r\n" % (n, page) for n, page in
                                              enumerate(pages))).encode())
        proc = self.start_and_wait(group)
        self.assertTrue(wait_for(lambda: all(p + ";" in self.page_list() for p in pages), 20),
                        self.page_list())
        self.press_keys(self.main_title(), "alt+f", "e")
        self.assertTrue(self.question_shows(), "no question: %r" % self.window_titles())
        proc.send_signal(signal.SIGTERM)
        self.assertTrue(self.ended(proc), "still running after SIGTERM: %r" % self.window_titles())
        self.assertEqual(proc.returncode, 0)
        self.assertEqual(self.get("Close", PAGE_LIST_KEY), "1", "the pages are kept")
        for page in pages:
            self.assertIn(page + ";", self.page_list())


if __name__ == "__main__":
    unittest.main()
