"""The real program on a first start: it shows its window and leaves the
defaults of its settings in the store."""

import unittest

from e2e_harness import ROOT_KEY, BrivaneTestCase, wait_for


class FirstStart(BrivaneTestCase):
    def test_window_and_defaults(self):
        proc = self.start_brivane()
        titles = self.wait_for_window("Brivane 2001")
        self.assertTrue(titles, "no main window appeared; windows: %r" % self.window_titles())
        self.assertIsNone(proc.poll(), "the program ended early")

        # The welcome page is the first home page and reaches the caption.
        self.assertTrue(wait_for(lambda: [t for t in self.window_titles()
                                          if t == "Brivane 2001 - Welcome to Brivane"], 40),
                        "the welcome page's title never reached the caption: %r"
                        % self.window_titles())

        expected_numbers = {
            "AutomaticallyTab": "0", "BrowserStyle": "1", "Tabposition": "0", "TabStyle": "1",
            "CloseUndo": "0", "AlwaysOpenNewTab": "1", "OpenHomePageList": "1",
            "OpenLumoGroupsCloseAll": "0", "AutoNewLine": "1", "TextChar": "10",
            "DoubleClick": "0", "Transparent": "1", "Bordersolid": "0", "Autoadjustwidth": "1",
            "DragTool": "1", "WindowState": "0", "Color": "0",
        }
        for name, value in expected_numbers.items():
            self.assertEqual(self.get(name), value, name)
        self.assertEqual(self.get("Http1"), "http://www.")
        self.assertEqual(self.get("Http2"), "http://www.")
        self.assertTrue(self.get("Http3").endswith("/bin/search?p="))
        self.assertEqual(self.get("Com1"), ".com")
        self.assertEqual(self.get("Com2"), ".net")
        self.assertEqual(self.get("Com3"), "")
        self.assertEqual(self.get("PlugInBar"), "-2760")
        self.assertTrue(self.get("ToolbarSkin").endswith("/Skin/ttb.gif"))
        self.assertTrue(self.get("ClosebarSkin").endswith("/Skin/tcb.gif"))
        self.assertTrue(self.get("QuickSavePath").endswith("/QuickSave/"))
        self.assertTrue(self.get("Home0", ROOT_KEY + "\\Home").endswith("/Help/welcome.html"))
        self.assertEqual(self.get("Enabled", ROOT_KEY + "\\ShitListURL"), "1")
        self.assertEqual(self.get(" 13", ROOT_KEY + "\\Toolbar"), "False")
        self.assertEqual(self.get("", "HKEY_LOCAL_MACHINE\\Software\\CLASSES\\.nrp"), "Brivane")


if __name__ == "__main__":
    unittest.main()
