"""Favorites in the real program: the first start makes the favorites folder
with its links, and an entry of the Favorites menu, chosen by keyboard, opens
its shortcut's address."""

import os
import unittest

from e2e_harness import BrivaneTestCase, wait_for

PAGE_LIST_KEY = "HKEY_LOCAL_MACHINE\\Software\\ZendralSoft\\Brivane\\BeforCloseUrl"


class Favorites(BrivaneTestCase):
    def start_and_find_window(self):
        self.seed_store(OpenHomePageList=0, DefauleBrowser=0, FlashWindow=0)
        self.start_brivane()
        self.assertTrue(self.wait_for_window("Brivane 2001 - "))
        return [t for t in self.window_titles() if t.startswith("Brivane 2001 - ")][0]

    def test_first_start_makes_the_folder_with_links(self):
        self.assertFalse(os.path.exists(self.favorites))
        self.start_and_find_window()
        links = os.path.join(self.favorites, "Links")
        self.assertTrue(wait_for(lambda: os.path.isdir(links), 15))
        shortcuts = [name for name in os.listdir(links) if name.endswith(".url")]
        self.assertGreaterEqual(len(shortcuts), 1)
        with open(os.path.join(links, shortcuts[0]), "rb") as f:
            self.assertTrue(f.read().startswith(b"[InternetShortcut]\r\nURL="))

    def test_favorites_menu_entry_opens_its_shortcut(self):
        os.makedirs(os.path.join(self.favorites, "Links"))
        address = "data:text/html,favorite-entry"
        with open(os.path.join(self.favorites, "Entry.url"), "wb") as f:
            f.write(b"[InternetShortcut]\r\nURL=" + address.encode() + b"\r\n")
        title = self.start_and_find_window()
        # F&avorites opens on its first entry; past Organize, Import, Export
        # and the folder submenu stands the first favorite.
        self.press_keys(title, "alt+a", "Down", "Down", "Down", "Down", "Down", "Return")
        self.assertTrue(wait_for(lambda: address in (self.get("Url", PAGE_LIST_KEY) or ""), 15),
                        self.get("Url", PAGE_LIST_KEY))


if __name__ == "__main__":
    unittest.main()
