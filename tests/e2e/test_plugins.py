"""Tavlo in a fresh program folder: the real program finds it through its
descriptor in PlugIn/, lists it in the Tools menu, and opening it there opens
the plug-in bar for it."""

import os
import unittest

from e2e_harness import BrivaneTestCase, wait_for


class PlugIns(BrivaneTestCase):
    def test_tavlo_is_found_listed_and_opens_the_bar(self):
        plugin_dir = os.path.join(self.home, "PlugIn")
        self.assertTrue(os.path.isfile(os.path.join(plugin_dir, "ExBrivane.ini")))
        self.assertTrue(os.path.isfile(os.path.join(plugin_dir, "ExBrivane.so")))
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.start_brivane()
        self.assertTrue(self.wait_for_window("Brivane 2001 - "))
        title = [t for t in self.window_titles() if t.startswith("Brivane 2001 - ")][0]
        self.assertEqual(self.get("PlugInBar"), "-2760")
        # Tools, then the plug-in's item "Brivane &ExBar". "&E-Mail" shares its
        # access key, so the item is reached from the menu's end: the external
        # tools' "(Empty)" below it cannot be chosen.
        self.press_keys(title, "alt+t", "Up", "Return")
        self.assertTrue(wait_for(lambda: self.get("PlugInBar") == "2760", 15), self.get("PlugInBar"))


if __name__ == "__main__":
    unittest.main()
