"""Typing into the real program's address bar: Ctrl+Enter completes the
address, opens it, and records it in the typed-address history."""

import unittest

from e2e_harness import BrivaneTestCase, wait_for

TYPED_KEY = "HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Explorer\\TypedUrls"
PAGE_LIST_KEY = "HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane\\BeforCloseUrl"


class AddressBar(BrivaneTestCase):
    def test_ctrl_enter_completes_opens_and_records(self):
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.start_brivane()
        self.assertTrue(self.wait_for_window("Brivane 2001 - "))
        title = [t for t in self.window_titles() if t.startswith("Brivane 2001 - ")][0]
        # Ctrl+L puts the keyboard into the address bar; Enter released with Ctrl
        # held adds www. and .com.
        self.press_keys(title, "ctrl+l", "e", "x", "a", "m", "p", "l", "e")
        self.hold_key("ctrl", "Return")
        self.assertTrue(wait_for(lambda: "http://www.example.com" in (self.get("Url", PAGE_LIST_KEY) or ""), 15),
                        self.get("Url", PAGE_LIST_KEY))
        self.assertEqual(self.get("url1", TYPED_KEY), "http://www.example.com")


if __name__ == "__main__":
    unittest.main()
