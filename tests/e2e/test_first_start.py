"""The real program on a first start: the splash, the default-browser
question asked once, its window, and the defaults of its settings in the
store; the next start shows neither splash nor question."""

import subprocess
import time
import unittest

from e2e_harness import ROOT_KEY, BrivaneTestCase, wait_for

SPLASH = "Brivane 2001 Loading"
QUESTION = "Brivane 2001"


class FirstStart(BrivaneTestCase):
    def saw_splash(self, proc):
        """Watches the start closely; True once the splash window showed."""
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and proc.poll() is None:
            titles = self.window_titles()
            if SPLASH in titles:
                return True
            if any(t.startswith("Brivane 2001 - ") for t in titles) and SPLASH not in titles:
                return False
            time.sleep(0.02)
        return False

    def test_first_and_second_start(self):
        proc = self.start_brivane()
        self.assertTrue(self.saw_splash(proc), "the first start showed no splash")

        # The question comes once; answering No stores 0.
        self.press_keys(QUESTION, "n")
        self.assertTrue(wait_for(lambda: self.get("DefauleBrowser") == "0", 20))
        self.assertTrue(wait_for(lambda: self.get("FlashWindow") == "0", 20))

        # The welcome page is the first home page and reaches the caption.
        self.assertTrue(wait_for(lambda: "Brivane 2001 - Welcome to Brivane" in self.window_titles(), 40),
                        "the welcome page's title never reached the caption: %r" % self.window_titles())

        expected_numbers = {
            "AutomaticallyTab": "0", "BrowserStyle": "1", "Tabposition": "0", "TabStyle": "1",
            "CloseUndo": "0", "AlwaysOpenNewTab": "1", "OpenHomePageList": "1",
            "OpenLumoGroupsCloseAll": "0", "AutoNewLine": "1", "TextChar": "10",
            "DoubleClick": "0", "Transparent": "1", "Bordersolid": "0", "Autoadjustwidth": "1",
            "DragTool": "1", "WindowState": "0", "Color": "0", "Language": "0",
        }
        for name, value in expected_numbers.items():
            self.assertEqual(self.get(name), value, name)
        self.assertEqual(self.get("Http1"), "http://www.")
        self.assertTrue(self.get("Http3").endswith("/bin/search?p="))
        self.assertEqual(self.get("Com1"), ".com")
        self.assertEqual(self.get("PlugInBar"), "-2760")
        self.assertTrue(self.get("QuickSavePath").endswith("/QuickSave/"))
        self.assertTrue(self.get("Home0", ROOT_KEY + "\\Home").endswith("/Help/welcome.html"))
        self.assertEqual(self.get("Enabled", ROOT_KEY + "\\ShitListURL"), "1")
        self.assertEqual(self.get(" 13", ROOT_KEY + "\\Toolbar"), "False")
        self.assertEqual(self.get("", "HKEY_LOCAL_MACHINE\\Software\\CLASSES\\.nrp"), "Brivane")

        # "&Exit" from the File menu: a clean end that keeps no pages.
        self.press_keys("Brivane 2001 - Welcome to Brivane", "alt+f", "e")
        proc.wait(30)
        self.assertEqual(self.get("Close", ROOT_KEY + "\\BeforCloseUrl"), "0")

        second = self.start_brivane()
        self.assertFalse(self.saw_splash(second), "the second start showed the splash")
        self.assertTrue(self.wait_for_window("Brivane 2001 - "))
        time.sleep(1)
        self.assertNotIn(QUESTION, self.window_titles(), "the question was asked again")

    def test_exit_and_save_keeps_pages(self):
        self.seed_store(DefauleBrowser=0, FlashWindow=0, OpenHomePageList=0)
        proc = self.start_brivane("file:///saved/page.html")
        self.assertTrue(self.wait_for_window("Brivane 2001 - "))
        self.assertTrue(wait_for(lambda: "file:///saved/page.html;" in
                                 (self.get("Url", ROOT_KEY + "\\BeforCloseUrl") or ""), 20))
        title = [t for t in self.window_titles() if t.startswith("Brivane 2001 - ")][0]
        self.press_keys(title, "alt+f", "x")
        proc.wait(30)
        self.assertEqual(self.get("Close", ROOT_KEY + "\\BeforCloseUrl"), "1")

        self.start_brivane()
        self.assertTrue(self.wait_for_window("Brivane 2001 - "))
        self.assertTrue(wait_for(lambda: (self.get("Url", ROOT_KEY + "\\BeforCloseUrl") or "")
                                 .startswith("file:///saved/page.html;"), 20))


if __name__ == "__main__":
    unittest.main()
